/*
 * Animates a speaking figure with eyes and a mouth laid over its body. Say cuts a text into a
 * queue of words, and the update starts one whenever the word timer has run out. StartNextWord
 * derives both that timer and the mouth's from the word's length. Blinking follows the frame
 * counter alone.
 */
#include "game/events/tutorial/Vov.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/economy/Accountant.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

#include <algorithm>

Vov::Vov() {
    AddNew<FSprite>(Core::accountant->IsGroova() ? "Vivarkeeper/vov_groova" : "Vivarkeeper/vov")->SetAnchor(0, 0);
    _eyes = Place<FSprite>(this, {28, 48}, "Vivarkeeper/eyes");
    _mouth = Place<FSprite>(this, {26, 38}, "Vivarkeeper/mouth");
    ListenForUpdate({this, &Vov::HandleUpdate});
}

void Vov::Say(std::string message, float delay) {
    std::ranges::replace(message, '\n', ' ');
    _wordsLeft.clear();
    if (!message.empty()) {
        for (const std::string_view word : Split(message, ' '))
            _wordsLeft.emplace_back(word);
    }
    _timeUntilNextWord = delay;
}

void Vov::HandleUpdate() {
    constexpr int FRAMES_BETWEEN_BLINKS = 230;
    constexpr int FRAMES_PER_BLINK = 13;
    const platform::FrameClock& clock = platform::FrameClock::Get();
    // Frame 465 leaves a remainder of 5, below 13, so the eyes are shut; frame 480 leaves 20, so
    // they are open.
    const bool isBlinking = clock.frameCount() % FRAMES_BETWEEN_BLINKS < FRAMES_PER_BLINK;
    _eyes->SetElementByName(isBlinking ? "Vivarkeeper/eyes_blink" : "Vivarkeeper/eyes");
    _mouth->SetElementByName(_timeUntilCloseMouth > 0 ? "Vivarkeeper/mouth_open" : "Vivarkeeper/mouth");
    _timeUntilCloseMouth -= clock.deltaTime();

    if (_timeUntilNextWord <= 0 && !_wordsLeft.empty())
        StartNextWord();
    else
        _timeUntilNextWord -= clock.deltaTime();
}

void Vov::StartNextWord() {
    constexpr float SHORTEST_WORD = 0.2f;
    constexpr float TIME_PER_LETTER = 0.06f;
    constexpr float SENTENCE_PAUSE = 0.7f;
    constexpr float COMMA_PAUSE = 0.3f;
    const std::string& word = _wordsLeft.front();
    _timeUntilNextWord = std::max(SHORTEST_WORD, TIME_PER_LETTER * static_cast<float>(word.size()));
    // Taken before the pauses are added, so the mouth stays shut through them. "tiger," has six
    // characters with its comma: the mouth is open for 0.26 seconds, and the next word comes after
    // 0.36 + 0.3 = 0.66.
    _timeUntilCloseMouth = _timeUntilNextWord - 0.1f;
    if (word.find_first_of(".!") != std::string::npos)
        _timeUntilNextWord += SENTENCE_PAUSE;
    else if (word.find(',') != std::string::npos)
        _timeUntilNextWord += COMMA_PAUSE;
    // Popped last, because word refers to the front of the queue.
    _wordsLeft.pop_front();
}
