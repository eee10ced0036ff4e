/*
 * Lays out what incident popups have in common: a pink or green sheet with a heading and a
 * message, a bottom row of answer buttons, and a small second label on a button for a cost or a
 * payout. The sheet that a subclass names in its constructor also decides the ink, which AddStory
 * then uses for both texts.
 */
#include "game/events/incidents/IncidentPopup.h"

#include "game/core/KJUtils.h"
#include "game/ui/widgets/Placing.h"

IncidentPopup::IncidentPopup(Sheet sheet, float sheetWidth, float sheetHeight)
    : _ink(sheet == Sheet::Pink ? KJColors::POPUP_PURPLE : KJColors::POPUP_GREEN) {
    belongsToPark = true;
    popupBGElementName = sheet == Sheet::Pink ? "UI/PopupBG_Pink" : "UI/PopupBG_Green";
    Setup(sheetWidth, sheetHeight);
}

void IncidentPopup::AddStory(std::string_view title, std::string_view message) {
    Place<DualLabel>(contentContainer, {0, height / 2 - 14}, KJFonts::MEDIUM_BOLD, title, _ink, KJColors::NO_SHADOW);
    Place<DualLabel>(contentContainer, {0, 9}, KJFonts::MEDIUM, message, _ink, KJColors::NO_SHADOW);
}

SimpleButton* IncidentPopup::AddAnswer(std::string_view title, Vector2 size, const SimpleButtonColor& color, float x) {
    // Heights count from the sheet's middle, so on a sheet 124 high the row stands at 22 - 62 =
    // -40.
    return AddButton(title, size, color, {x, 22 - height / 2});
}

void IncidentPopup::AddAmount(SimpleButton* button, std::string_view amount, Color color) {
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, amount, color), 4, -3);
}

void IncidentPopup::AddPayout(SimpleButton* button, int coins) {
    AddAmount(button, "+" + KJUtils::Commafy(coins) + KJFonts::COIN_WITH_SPACE, KJColors::LIGHT_YELLOW);
}
