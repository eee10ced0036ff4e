/*
 * Keeps host objects in a tree and runs the life of their components. A parent holds its children
 * by `Ref` and a child points back by `Weak`; SetParent changes both ends together, and Clone and
 * Destroy build on it.
 */
#include "framework/extras/host/HostObject.h"

#include "framework/core/VexloException.h"
#include "framework/qv/QVMath.h"

void HostObject::SetParent(HostObject* parent) {
    // Starts at `parent` itself, so an object can't be its own parent either. A throw here leaves
    // the tree unchanged.
    for (const HostObject* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this)
            throw VexloException("A host object can't be its own ancestor");
    }
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
}

HostObject* HostObject::Clone() const {
    auto* copy = Make<HostObject>(name);
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->colliders = colliders;
    for (const HostComponent* component : _components)
        component->CopyTo(*copy);
    for (const HostObject* child : _children)
        child->Clone()->SetParent(copy);
    return copy;
}

void HostObject::Destroy() {
    _isDestroyed = true;
    SetParent(nullptr);
    // The list is emptied first because each child's Destroy erases it from there, which would
    // upset the loop.
    for (HostObject* child : std::exchange(_children, {}))
        child->Destroy();
    for (HostComponent* component : std::exchange(_components, {})) {
        component->OnDestroy();
        component->_hostObject = nullptr;
    }
}

FMatrix HostObject::localMatrix() const {
    FMatrix matrix;
    matrix.SetScaleThenRotate(localPosition.x, localPosition.y, localScale.x, localScale.y,
                              localRotation * QVMath::DTOR);
    return matrix;
}

FMatrix HostObject::worldMatrix() const {
    // A child at x = 1 under a root at x = 5 with scale 2 ends up at x = 7.
    return _parent ? localMatrix().Then(_parent->worldMatrix()) : localMatrix();
}

void HostObject::Attach(HostComponent* component) {
    _components.push_back(component);
    component->_hostObject = this;
    // Comes last, since Awake may already use `hostObject()`.
    component->Awake();
}
