#pragma once

#include "framework/core/Callback.h"
#include "framework/math/FMatrix.h"

#include <algorithm>
#include <any>
#include <typeindex>
#include <vector>

class FContainer;
class FNodeEnabler;
class FStage;
struct FTouch;

/// An element of the drawn tree: a transform, an opacity, and listeners that run while it is on a stage.
/// Positions are points with y up; rotations are degrees, clockwise.
class FNode : public Object {
public:
    FNode();
    ~FNode() override;

    float x() const { return _x; }
    float y() const { return _y; }
    float scale() const { return _scaleX; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    float rotation() const { return _rotation; }
    float meshZ() const { return _meshZ; }
    Vector2 GetPosition() const { return {_x, _y}; }
    void SetX(float x) { SetTransformValue(_x, x); }
    void SetY(float y) { SetTransformValue(_y, y); }
    void SetScale(float scale) { SetTransformValue(_scaleX, _scaleY = scale); }
    void SetScaleX(float scaleX) { SetTransformValue(_scaleX, scaleX); }
    void SetScaleY(float scaleY) { SetTransformValue(_scaleY, scaleY); }
    void SetRotation(float rotation) { SetTransformValue(_rotation, rotation); }
    void SetMeshZ(float meshZ) { SetTransformValue(_meshZ, meshZ); }
    void SetPosition(Vector2 position) { SetPosition(position.x, position.y); }
    void SetPosition(float x, float y) {
        SetX(x);
        SetY(y);
    }

    /// The key of containers that sort by z; smaller is further back.
    virtual float sortZ() const { return _sortZ; }
    virtual void SetSortZ(float sortZ) { _sortZ = sortZ; }

    float alpha() const { return _alpha; }
    /// Clamps to 0..1.
    void SetAlpha(float alpha) {
        const float clamped = std::clamp(alpha, 0.0f, 1.0f);
        _isAlphaDirty |= std::exchange(_alpha, clamped) != clamped;
    }

    /// A hidden node is drawn at zero size. It keeps its depth, its listeners and its facets.
    bool isVisible() const { return _isVisible; }
    void SetIsVisible(bool isVisible) { _isMatrixDirty |= std::exchange(_isVisible, isVisible) != isVisible; }
    bool IsAncestryVisible() const;

    FContainer* container() const { return _container; }
    FStage* stage() const { return _stage; }
    bool isOnStage() const { return _isOnStage; }
    /// The node's number in the drawing order; a larger one is further in front.
    int depth() const { return _depth; }
    bool isMatrixDirty() const { return _isMatrixDirty; }

    /// Local space to the stage's space, as of the last redraw.
    const FMatrix& concatenatedMatrix() const { return _concatenatedMatrix; }
    /// As of the last redraw.
    float concatenatedAlpha() const { return _concatenatedAlpha; }
    /// Local space to the parent's.
    virtual FMatrix matrix() const { return LocalMatrix(); }
    FMatrix inverseConcatenatedMatrix() const;
    /// Local space to the space of touches, with every change made since the last redraw.
    FMatrix screenConcatenatedMatrix() const;
    FMatrix screenInverseConcatenatedMatrix() const { return screenConcatenatedMatrix().Inverse(); }

    void RemoveFromContainer();
    void MoveToFront();
    void MoveToBack();
    void MoveInFrontOfOtherNode(FNode* other);
    void MoveBehindOtherNode(FNode* other);

    // "Global" is the space of touches, "screen" is pixels from the bottom-left corner. A point converted into a
    // node at scale 0 is not finite.
    Vector2 LocalToGlobal(Vector2 local) const;
    Vector2 GlobalToLocal(Vector2 global) const;
    Vector2 LocalToStage(Vector2 local) const;
    Vector2 StageToLocal(Vector2 onStage) const;
    Vector2 LocalToScreen(Vector2 local) const;
    Vector2 ScreenToLocal(Vector2 pixels) const;
    Vector2 LocalToOther(Vector2 local, const FNode* other) const { return other->OtherToLocal(this, local); }
    Vector2 OtherToLocal(const FNode* other, Vector2 point) const { return GlobalToLocal(other->LocalToGlobal(point)); }
    Vector2 GetLocalMousePosition() const;
    Vector2 GetLocalTouchPosition(const FTouch& touch) const;
    /// Adds up positions only; scale and rotation are ignored.
    Vector2 GetPositionRelativeToAncestor(const FNode* ancestor) const;

    void RotateAroundPointRelative(Vector2 localPoint, float relativeDegrees);
    void RotateAroundPointAbsolute(Vector2 localPoint, float absoluteDegrees);
    void ScaleAroundPointRelative(Vector2 localPoint, float relativeScaleX, float relativeScaleY);
    void ScaleAroundPointAbsolute(Vector2 localPoint, float absoluteScaleX, float absoluteScaleY);

    // A node has one listener of each kind, and listening again replaces it:
    //     ListenForUpdate({this, &Toast::HandleUpdate});
    void ListenForPreUpdate(Callback<> callback);
    void ListenForUpdate(Callback<> callback);
    void ListenForAfterUpdate(Callback<> callback);
    void ListenForLateUpdate(Callback<> callback);
    void ListenForFixedUpdate(Callback<> callback);
    void ListenForResize(Callback<void(bool wasOrientationChange)> callback);
    void ListenForOrientationChange(Callback<> callback);
    void ListenForAddedOrRemoved(Callback<void(bool wasAdded)> callback);
    void RemoveListenForPreUpdate();
    void RemoveListenForUpdate();
    void RemoveListenForAfterUpdate();
    void RemoveListenForLateUpdate();
    void RemoveListenForFixedUpdate();
    void RemoveListenForResize();
    void RemoveListenForOrientationChange();
    void RemoveListenForAddedOrRemoved();

    // The node must implement the matching interface of FTouch.h.
    void EnableSingleTouch();
    void EnableMultiTouch();
    void EnableSmartTouch();
    void DisableSingleTouch();
    void DisableMultiTouch();
    void DisableSmartTouch();
    /// The node must implement `FWheelableInterface`.
    void EnableWheel();
    void DisableWheel();

    void AddEnabler(FNodeEnabler* enabler);
    void RemoveEnabler(FNodeEnabler* enabler);
    void RemoveEnablerOfType(std::type_index type);

    /// Brings the node up to date for drawing. The stage calls it on its whole tree, every frame.
    virtual void Redraw(bool shouldForceDirty, bool shouldUpdateDepth);

    /// Free for the owner's use.
    std::any data;

protected:
    // An override calls the base.
    virtual void HandleAddedToStage();
    virtual void HandleRemovedFromStage();
    virtual void HandleAddedToContainer(FContainer* container);
    virtual void HandleRemovedFromContainer();

    /// Tells whether the concatenated matrix or alpha may have changed.
    bool UpdateDepthMatrixAlpha(bool shouldForceDirty, bool shouldUpdateDepth);
    FMatrix LocalMatrix() const;

private:
    friend class FContainer;
    friend class FStage;

    void SetTransformValue(float& field, float value) {
        field = value;
        _isMatrixDirty = true;
    }
    FMatrix CurrentConcatenatedMatrix() const;
    void UpdateEnablers();
    template <typename Enabler, typename Argument>
    void ReplaceEnabler(Argument argument);

    float _x = 0, _y = 0;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    float _meshZ = 0;
    float _sortZ = 0;
    float _alpha = 1;
    float _concatenatedAlpha = 1;
    FMatrix _concatenatedMatrix;
    int _depth = 0;
    bool _isVisible = true;
    bool _isOnStage = false;
    bool _isMatrixDirty = true;
    bool _isAlphaDirty = true;
    mutable bool _hasBeenConverted = false;
    FContainer* _container = nullptr;
    FStage* _stage = nullptr;
    std::vector<Ref<FNodeEnabler>> _enablers;
};
