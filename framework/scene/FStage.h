#pragma once

#include "framework/scene/FContainer.h"

#include <string>

class FRenderer;

/// The root of one drawn tree. Its own transform moves the finished picture, not the nodes in it.
class FStage final : public FContainer {
public:
    /// The depths of the stage at position i start at i times this.
    static constexpr int DEPTHS_PER_STAGE = 10000;

    explicit FStage(std::string name);
    ~FStage() override;

    void HandleAddedToVexlo();
    void HandleRemovedFromVexlo();
    /// Has the next redraw renumber the tree and rebuild its render layers.
    void HandleFacetsChanged() { _needsDepthUpdate = true; }

    void Redraw(bool shouldForceDirty, bool shouldUpdateDepth) override;
    FMatrix matrix() const override { return {}; }
    /// The stage's transform as of the last redraw.
    const FMatrix& screenMatrix() const { return _screenMatrix; }

    /// Keeps a node at the screen's origin.
    void Follow(FNode* followTarget, bool shouldFollowScale, bool shouldFollowRotation);
    /// Stops following that node, or any when it is null.
    void Unfollow(const FNode* targetToUnfollow, bool shouldResetPosition);
    void ResetPosition();
    /// Brings what is now shown at a position to the screen's origin.
    void CenterOn(Vector2 globalPosition);

    /// A stage's scale must be uniform: use `SetScale`.
    void SetScaleX(float) = delete;
    void SetScaleY(float) = delete;

    const std::string& name() const { return _name; }
    FRenderer& renderer() const { return *_renderer; }

    /// The position in the framework's list; -1 when not in it.
    int index = -1;
    /// The host's drawing layer. A host with one camera draws them all.
    int layer = 0;
    int nextNodeDepth = 0;

private:
    void UpdateFollow();
    void BringToOrigin(Vector2 localPosition);

    std::string _name;
    std::unique_ptr<FRenderer> _renderer;
    FMatrix _screenMatrix;
    Weak<FNode> _followTarget;
    bool _shouldFollowScale = false;
    bool _shouldFollowRotation = false;
    bool _needsDepthUpdate = false;
};
