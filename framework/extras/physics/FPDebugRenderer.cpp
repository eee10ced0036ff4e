/*
 * Mirrors the colliders of a host object and its descendants as coloured shapes in a container.
 * The constructor makes the view, Awake hands it to an FPNodeLink that moves and turns it with the
 * object, and MeasureColliders fills it. AddShapes then walks the object tree, with one nested
 * container per child object.
 */
#include "framework/extras/physics/FPDebugRenderer.h"

#include "framework/extras/physics/FPDebugPolygonColliderView.h"
#include "framework/extras/physics/FPNodeLink.h"
#include "framework/extras/physics/FPUtils.h"
#include "framework/qv/QVColor.h"
#include "framework/scene/FContainer.h"
#include "framework/sprites/FSprite.h"

using FPUtils::MetersToPoints;

namespace {

FSprite* MakeSprite(std::string_view elementName, Vector2 center, Vector2 size) {
    auto* sprite = Make<FSprite>(elementName);
    sprite->SetPosition(MetersToPoints(center));
    sprite->SetSize(MetersToPoints(size).x, MetersToPoints(size).y);
    return sprite;
}

FSprite* MakeShape(const HostBoxCollider& box) {
    return MakeSprite("Debug/Square", box.center, box.size);
}

FSprite* MakeShape(const HostSphereCollider& sphere) {
    // Sized by the diameter: a radius of 0.5 gives a sprite of 1 by 1 metre.
    return MakeSprite("Debug/Circle", sphere.center, Vector2{2, 2} * sphere.radius);
}

FMeshNode* MakeShape(const HostMeshCollider& collider) {
    return Make<FPDebugPolygonColliderView>("Debug/Triangle", collider.mesh);
}

} // namespace

FPDebugRenderer* FPDebugRenderer::Create(HostObject* target, FContainer* container, std::uint32_t color,
                                         bool shouldUpdateColliders) {
    if (!IS_ENABLED)
        return nullptr;
    return target->AddComponent<FPDebugRenderer>(container, QVColor::GetColorFromHex(color), shouldUpdateColliders);
}

FPDebugRenderer::FPDebugRenderer(FContainer* container, Color color, bool shouldUpdateColliders)
    : _view(container->AddNew<FContainer>()), _color(color), _shouldUpdateColliders(shouldUpdateColliders) {}

void FPDebugRenderer::Awake() {
    // The link sets position and rotation only; the scale comes from AddShapes.
    hostObject()->AddComponent<FPNodeLink>()->Init(_view, true);
    MeasureColliders();
    if (_shouldUpdateColliders)
        _view->ListenForUpdate({this, &FPDebugRenderer::MeasureColliders});
}

void FPDebugRenderer::OnDestroy() {
    // The view is held weakly and may be gone before the object is.
    if (_view)
        _view->RemoveFromContainer();
}

void FPDebugRenderer::MeasureColliders() {
    _view->RemoveAllChildren();
    // After the object's destruction this is null, and the view is just left empty.
    if (hostObject())
        AddShapes(*_view, *hostObject());
}

void FPDebugRenderer::AddShapes(FContainer& holder, const HostObject& object) const {
    // Holders are nested, so scales multiply: a child scaled by 3 under an object scaled by 2
    // shows 6 times as large.
    holder.SetScaleX(object.localScale.x);
    holder.SetScaleY(object.localScale.y);
    // Generic, so that `std::visit` picks the MakeShape overload for whichever shape the variant
    // holds.
    const auto addShape = [&](const auto& collider) {
        auto* shape = MakeShape(collider);
        shape->SetColor(_color);
        holder.AddChild(shape);
    };
    for (const HostCollider& collider : object.colliders)
        std::visit(addShape, collider);

    for (const HostObject* child : object.children()) {
        auto* childHolder = holder.AddNew<FContainer>();
        childHolder->SetPosition(MetersToPoints(child->localPosition));
        // Negated because host objects turn counter-clockwise and nodes clockwise: 30 becomes -30.
        childHolder->SetRotation(-child->localRotation);
        AddShapes(*childHolder, *child);
    }
}
