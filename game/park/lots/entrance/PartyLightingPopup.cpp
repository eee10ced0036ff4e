/*
 * Offers a button for each party lighting, plus one that turns it off. Each goes through Offer,
 * which marks the present choice and connects the tap. A tap stores the lighting in the player's
 * record and closes the popup, so the marks are set once, when the popup is built, and need no
 * refresh.
 */
#include "game/park/lots/entrance/PartyLightingPopup.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/PlayerData.h"

PartyLightingPopup::PartyLightingPopup() {
    Setup(Config::POPUP_WIDTH, 170);
    AddText(KJFonts::MEDIUM_BOLD, "Choose some funky\ngroova lighting!", {0, height / 2 - 19});
    AddChoice("Rainbow", "Rainbow", 62, {-32, 35});
    AddChoice("Strobe", "Strobe", 62, {32, 35});
    AddColorGrid();

    const float bottomY = 22 - height / 2;
    AddButton("Close", {62, 30}, SimpleButtonColor::Orange, {32, bottomY})->SignalTap.Connect(this, &Popup::Dismiss);
    // Turning the lights off is a choice like the others, so it can be marked as the present one,
    // but unlike them it does not blink.
    Offer(PartyLightingType::Off, AddButton("Disable", {62, 30}, SimpleButtonColor::DarkBlue, {-32, bottomY}));
}

void PartyLightingPopup::AddColorGrid() {
    constexpr const char* ROWS[2][4] = {{"Red", "Blue", "Pink", "Green"}, {"Yellow", "Purple", "Orange", "Cyan"}};
    for (int row = 0; row < 2; row++) {
        // Columns stand 32 apart at -48, -16, 16 and 48, which centres the grid. Rows are at -25
        // and 5, so the second row of names appears above the first.
        for (int col = 0; col < 4; col++)
            AddChoice(ROWS[row][col], "", 31, {-48.0f + 32 * col, -25.0f + 30 * row});
    }
}

void PartyLightingPopup::AddChoice(std::string_view slug, std::string_view title, float buttonWidth, Vector2 position) {
    // The slug names both the lighting and the button's picture: "Red" gives
    // "UI/Lighting/LightButton_Red". It has to be a known one, as the result is used without a
    // check.
    const PartyLightingType* lighting = PartyLightingType::GetLightingTypeWithSlug(slug);
    const std::string name(slug);
    const SimpleButtonColor skin{name, lighting->color(), "UI/Lighting/LightButton_" + name};
    SimpleButton* button = AddButton(title, {buttonWidth, 30}, skin, position);
    Offer(lighting, button);
    // Offer has just set the flag that is read here, so the order matters.
    button->SetShouldBlink(button->shouldAppearSelected);
}

void PartyLightingPopup::Offer(const PartyLightingType* lighting, SimpleButton* button) {
    // Lightings are compared by address, so the record must point to the same shared object.
    button->shouldAppearSelected = lighting == Core::playerData->partyLighting;
    button->SignalTap.Connect(this, [this, lighting] {
        Core::playerData->partyLighting = lighting;
        Dismiss();
    });
}
