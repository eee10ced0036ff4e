/*
 * Lays out a region's animals in boxes, with common and rare ones in a row each and mythical and
 * timeless ones side by side in a third. The constructor sets the size, then calls CreateGroup for
 * each rarity, which draws the box and its heading and passes the animals on to AddAnimal. The
 * timeless box also gets an info icon that opens an explanation.
 */
#include "game/park/lots/travel/RegionInfoPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupBorderBox.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr float BOX_HEIGHT = 43;
constexpr float BOX_GAP = 3;

// Uses nothing of the popup whose icon was tapped, so it does not matter that this popup makes way
// for the alert.
void ExplainTimelessAnimals() {
    auto* alert = Make<AlertPopup>("Timeless Animals",
                                   "Every time you do a Time\nRewind at the Time\nMachine, a new timeless\n"
                                   "animal becomes available\nto rescue!\n\n"
                                   "Timeless Animals earn\ncoins faster and stay\nawake longer than other\nanimals.",
                                   170.0f, CanCancel::No);
    alert->okButton->mainLabel->SetText("Timerific!");
    Core::popupManager->CloseThenShowPopup(alert);
}

} // namespace

RegionInfoPopup::RegionInfoPopup(const RegionData* region) : _region(region) {
    needsCoinsLabel = true;
    // The size must be set before the rest, because the rows and the button are placed by the
    // height.
    Setup(Config::POPUP_WIDTH + 10, 204);
    AddTitle(region->title + " Animals");

    constexpr float ROW_STEP = BOX_HEIGHT + BOX_GAP;
    // With a height of 204 the rows are centred at 55, 9 and -37. The lowest box ends at -58.5,
    // which leaves 6.5 above the button, whose top is at -65.
    const float baseY = height / 2 - 47;
    CreateGroup(&AnimalRarity::Common, baseY, 1, 0);
    CreateGroup(&AnimalRarity::Rare, baseY - ROW_STEP, 1, 0);
    CreateGroup(&AnimalRarity::Mythical, baseY - 2 * ROW_STEP, 2, 0);
    CreateGroup(&AnimalRarity::Timeless, baseY - 2 * ROW_STEP, 2, 1);

    AddButton("Ok!", {62, 30}, SimpleButtonColor::Green, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
}

void RegionInfoPopup::CreateGroup(const AnimalRarity* rarity, float baseY, int numInRow, int columnIndex) {
    const float rowWidth = width - 10;
    // A row of n boxes has n - 1 gaps, so one gap is added before dividing and taken off each box
    // again. A row 200 wide with two boxes has a step of 101.5, boxes of 98.5 and centres at
    // -50.75 and 50.75.
    const float step = (rowWidth + BOX_GAP) / static_cast<float>(numInRow);
    const float boxWidth = step - BOX_GAP;
    const float boxX = (boxWidth - rowWidth) / 2 + step * static_cast<float>(columnIndex);
    const float top = baseY + BOX_HEIGHT / 2;
    AddBorderBox(boxX, baseY, boxWidth, BOX_HEIGHT)->SetColor(rarity->lightColor * KJColors::POPUP_BROWN);

    Place<DualLabel>(contentContainer, {boxX, top - 4}, KJFonts::TINY, ToUpper(rarity->name), rarity->lightColor,
                     CloneWithNewAlpha(KJColors::POPUP_BROWN, 0.7f));

    const std::vector<AnimalData*> animals = _region->GetAnimalsWithRarity(rarity);
    const float spacing = animals.size() == 2 ? 54 : 42;
    // Centres the animals on the box: two stand at -27 and 27 from its middle, three at -42, 0 and
    // 42. The signed size keeps the subtraction from wrapping around when the region has no
    // animals of this rarity; the loop then adds nothing.
    float x = boxX - spacing * static_cast<float>(std::ssize(animals) - 1) / 2;
    for (const AnimalData* animal : animals) {
        AddAnimal(animal, {x, baseY});
        x += spacing;
    }

    if (rarity == &AnimalRarity::Timeless)
        AddTimelessHelp({boxX + boxWidth / 2 - 8, top - 8});
}

void RegionInfoPopup::AddAnimal(const AnimalData* animal, Vector2 position) {
    const Vector2 feet = position + Vector2{0, -11};
    auto* shadow = Place<FSprite>(contentContainer, feet, "Extra/animal_shadow_big");
    auto* sprite = Place<FSprite>(contentContainer, feet, animal->bigElement());
    // Anchored at the bottom, pictures of different heights stand on the same line as their
    // shadows.
    sprite->SetAnchorY(0);
    if (animal->IsMystery()) {
        // The shape of a legend is a secret too.
        if (animal->rarity == &AnimalRarity::Mythical || animal->rarity == &AnimalRarity::Timeless)
            sprite->SetElementByName("Extra/MysteryAnimalBig");
        // With red, green and blue at 0 only the outline of the picture remains, at half opacity.
        sprite->SetColor({0, 0, 0, 0.5f});
    }
    shadow->SetAlpha(0.13f);
    // Measured after the picture may have been swapped, so that the shadow fits the one that is
    // shown.
    shadow->SetWidth(sprite->width() * 1.1f);

    Place<DualLabel>(contentContainer, feet + Vector2{0, -5}, KJFonts::SMALL, animal->GetAnimalTitleShort(),
                     animal->rarity->lightColor * Color{0.3f, 0.3f, 0.3f, 0.8f}, KJColors::POPUP_BROWN_SHADOW);
}

void RegionInfoPopup::AddTimelessHelp(Vector2 position) {
    auto* button =
        Place<SimpleButton>(contentContainer, position, "", 26, 26, SimpleButtonColor::MenuOrange, TapOn::Press);
    // The button only catches taps; the icon is a separate sprite placed over it.
    button->SetAlpha(0);
    button->effectManager = Core::popupEffectManager;
    button->SignalTap.Connect(ExplainTimelessAnimals);
    Place<FSprite>(contentContainer, position, "UI/Toast/ToastIcon_Info_Small");
}
