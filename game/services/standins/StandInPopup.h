#pragma once

#include "game/ui/popups/Popup.h"

/// The sheet of every stand-in's screen. It says at its top that it is one, and is gone before its answer is given.
class StandInPopup : public Popup {
public:
    /// The title follows "Stand-in "; the note, in small print, says what does not really happen.
    StandInPopup(std::string_view title, std::string_view note, float sheetHeight);

    /// Counts as the way out.
    void HandleBlockerTap() override;

protected:
    /// A button along the bottom that closes the popup. The last one added is the way out.
    void AddAnswer(std::string_view title, const SimpleButtonColor& color, float x, OneShot<> answer = nullptr);
    /// Closes the popup, and calls the answer once the game can be touched again. Only the first call counts.
    void Finish(const OneShot<>& answer);
    /// Where there is room, below the note.
    float top() const { return height / 2 - 34; }

private:
    Ref<SimpleButton> _wayOut;
};
