/*
 * Redraws a stage's tree and moves the stage over it. A redraw settles the stage's own transform
 * and alpha, passes on to the children, and then follows the target, if there is one. When depths
 * are needed, the renderer is opened before the children and closed after them. Following and
 * centring work by changing the stage's own position, which reaches the screen matrix at the next
 * redraw.
 */
#include "framework/scene/FStage.h"

#include "framework/core/Vexlo.h"
#include "framework/input/FTouchManager.h"
#include "framework/render/FRenderer.h"

#include <numbers>

FStage::FStage(std::string name) : _name(std::move(name)), _renderer(std::make_unique<FRenderer>(*this)) {
    _stage = this;
}

// Defined here because the header only declares FRenderer, and destroying the unique_ptr needs the
// complete type.
FStage::~FStage() = default;

void FStage::HandleAddedToVexlo() {
    HandleAddedToStage();
}

void FStage::HandleRemovedFromVexlo() {
    _renderer->Clear();
    if (isOnStage())
        HandleRemovedFromStage();
}

void FStage::Redraw(bool shouldForceDirty, bool shouldUpdateDepth) {
    // The exchange stands first so that it runs even when the argument is true. The other way
    // round, the flag would survive and cause a second rebuild.
    const bool needsDepth = std::exchange(_needsDepthUpdate, false) || shouldUpdateDepth;
    if (needsDepth) {
        // The stage at index 2 has depth 20000 and its nodes count from 20001, which leaves 9999
        // depths before the next stage's 30000.
        _depth = index * DEPTHS_PER_STAGE;
        nextNodeDepth = _depth + 1;
        _renderer->StartRender();
    }

    _screenMatrix = LocalMatrix();
    // Cleared without forcing the children: they are placed by matrix(), which is the identity, so
    // moving the stage does not change them.
    _isMatrixDirty = false;
    _concatenatedAlpha = _alpha;
    const bool didAlphaChange = std::exchange(_isAlphaDirty, false);
    RedrawChildren(shouldForceDirty || needsDepth || didAlphaChange, needsDepth);
    // Comes after the children, whose redraw brings the target's concatenated matrix up to date.
    UpdateFollow();

    if (needsDepth) {
        _renderer->EndRender();
        Vexlo::touchManager->HandleDepthChange();
    }
}

void FStage::Follow(FNode* followTarget, bool shouldFollowScale, bool shouldFollowRotation) {
    _followTarget = followTarget;
    _shouldFollowScale = shouldFollowScale;
    _shouldFollowRotation = shouldFollowRotation;
}

void FStage::Unfollow(const FNode* targetToUnfollow, bool shouldResetPosition) {
    if (targetToUnfollow && targetToUnfollow != _followTarget)
        return;
    _followTarget = nullptr;
    if (shouldResetPosition)
        ResetPosition();
}

void FStage::ResetPosition() {
    SetPosition(0, 0);
    SetScale(1);
    SetRotation(0);
}

void FStage::CenterOn(Vector2 globalPosition) {
    // Without this the next redraw would move the stage back to its target.
    _followTarget = nullptr;
    BringToOrigin(GlobalToLocal(globalPosition));
}

void FStage::UpdateFollow() {
    if (!_followTarget || !_followTarget->isOnStage()) {
        // A target that has left the stage is forgotten, so following does not resume when it
        // returns.
        _followTarget = nullptr;
        return;
    }
    const FMatrix& target = _followTarget->concatenatedMatrix();
    if (_shouldFollowScale)
        SetScale(1 / target.GetScaleX());
    if (_shouldFollowRotation)
        SetRotation(target.GetRotation() * (180 / std::numbers::pi_v<float>));
    // Last, because it computes the position from the scale and rotation just set.
    BringToOrigin({target.tx, target.ty});
}

void FStage::BringToOrigin(Vector2 localPosition) {
    // With the position at zero the local matrix holds just scale and rotation. At scale 2 without
    // rotation, the point (100, 50) becomes (200, 100), so the stage moves to (-200, -100).
    SetPosition(0, 0);
    SetPosition(-LocalMatrix().GetNewTransformedVector(localPosition));
}
