#pragma once

#include "framework/sprites/FSprite.h"

/// A sprite that steps through a list of elements while it is on a stage.
class FFlipbookSprite : public FSprite {
public:
    /// Stays on that element until it is given a list.
    explicit FFlipbookSprite(std::string_view defaultElementName);
    /// The list must not be empty.
    explicit FFlipbookSprite(const std::vector<std::string>& elementNames);

    /// Shows the first, and plays them in the order given.
    void SetFlipbookSprites(const std::vector<std::string>& elementNames);
    /// Plays the elements in another order, given as positions in their list.
    void OverrideFlipbookFrames(std::vector<int> frameIndices) { _flipbookIndices = std::move(frameIndices); }
    void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }

    /// Seconds for each frame; at 0 or less every update shows the next.
    float frameTime = 0.25f;
    /// Picks any frame but the current one.
    bool shouldUseRandomFrames = false;

private:
    void HandleUpdate();
    void ShowNextFrame();

    std::vector<FAtlasElement*> _flipbookElements;
    std::vector<int> _flipbookIndices;
    int _curIndex = 0;
    float _timer = 0;
    bool _isPlaying = true;
};
