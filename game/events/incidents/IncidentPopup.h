#pragma once

#include "game/ui/popups/Popup.h"

/// The sheet on which an incident is settled. Only its buttons close it, or a change of park.
class IncidentPopup : public Popup {
protected:
    enum class Sheet { Pink, Green };

    IncidentPopup(Sheet sheet, float sheetWidth, float sheetHeight);

    void AddStory(std::string_view title, std::string_view message);
    /// A button in the bottom row.
    SimpleButton* AddAnswer(std::string_view title, Vector2 size, const SimpleButtonColor& color, float x);
    /// How far to either side two answers of the usual size stand.
    float answerOffset() const { return (width - 2 * ANSWER_SIZE.x) / 6 + 33; }

    /// Writes below a button's title what it costs or pays.
    static void AddAmount(SimpleButton* button, std::string_view amount, Color color);
    static void AddPayout(SimpleButton* button, int coins);

    static constexpr Vector2 ANSWER_SIZE{70, 30};

private:
    Color _ink;
};
