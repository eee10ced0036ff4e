#pragma once

#include "framework/scene/FContainer.h"

#include <deque>
#include <string>

class FSprite;

/// The keeper, who blinks, and moves his mouth word by word. His origin is his bottom left corner.
class Vov final : public FContainer {
public:
    /// He keeps the costume that fits this moment.
    Vov();

    /// Starts on a text after a delay, in place of what he had left to say.
    void Say(std::string message, float delay);

private:
    void HandleUpdate();
    void StartNextWord();

    Ref<FSprite> _eyes;
    Ref<FSprite> _mouth;
    std::deque<std::string> _wordsLeft;
    float _timeUntilNextWord = 0;
    float _timeUntilCloseMouth = 0;
};
