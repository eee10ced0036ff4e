/*
 * Plays a flipbook by adding up time on each update and swapping the sprite's element whenever a
 * frame's worth has passed. Frames go through two lists: the indices give the playing order as
 * positions in the elements, and the current index counts through the indices. The update listener
 * is attached only on a stage, so elsewhere the timer stands still.
 */
#include "framework/sprites/FFlipbookSprite.h"

#include "framework/atlas/FAtlasManager.h"
#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "platform/FrameClock.h"

FFlipbookSprite::FFlipbookSprite(std::string_view defaultElementName) : FSprite(defaultElementName) {
    ListenForUpdate({this, &FFlipbookSprite::HandleUpdate});
}

// An empty list throws std::out_of_range here, at the first element.
FFlipbookSprite::FFlipbookSprite(const std::vector<std::string>& elementNames) : FFlipbookSprite(elementNames.at(0)) {
    SetFlipbookSprites(elementNames);
}

void FFlipbookSprite::SetFlipbookSprites(const std::vector<std::string>& elementNames) {
    _flipbookElements.clear();
    _flipbookIndices.clear();
    for (const std::string& name : elementNames) {
        _flipbookElements.push_back(Vexlo::atlasManager->GetElementWithName(name));
        _flipbookIndices.push_back(static_cast<int>(_flipbookIndices.size()));
    }
    _curIndex = 0;
    SetElement(_flipbookElements.at(0));
}

void FFlipbookSprite::HandleUpdate() {
    // Anything shorter might not count the timer down at all.
    constexpr float SHORTEST_FRAME_TIME = 1e-5f;
    if (!_isPlaying || _flipbookIndices.empty())
        return;
    if (frameTime < SHORTEST_FRAME_TIME) {
        ShowNextFrame();
        return;
    }
    // The remainder carries over, and a long update may show several frames. With a frame time of
    // 0.25, a timer of 0.2 and a delta of 0.35, two frames pass and 0.05 is left.
    for (_timer += platform::FrameClock::Get().deltaTime(); _timer >= frameTime; _timer -= frameTime)
        ShowNextFrame();
}

void FFlipbookSprite::ShowNextFrame() {
    const int count = static_cast<int>(_flipbookIndices.size());
    const int step = shouldUseRandomFrames ? QVRandom::Range(1, count) : 1;
    // A step below the count cannot land on the current frame: from 2 of 4, a step of 3 gives 1.
    // The modulo also brings the index back into range after the order was replaced by a shorter
    // one.
    _curIndex = (_curIndex + step) % count;
    // An index from a custom order that lies outside the elements throws here.
    SetElement(_flipbookElements.at(_flipbookIndices[_curIndex]));
}
