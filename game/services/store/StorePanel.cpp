/*
 * Builds the shop's sheet from top to bottom, once, when the panel is constructed. Each offer
 * becomes a StoreSection that works out its own height, and AddSection hangs it below the one
 * before by moving _nextY down. The buttons that come back from the first three offers then
 * compete for a single deal badge. Amounts and sale flags are read from StoreManager and the store
 * data during this pass, so a later change shows only in a new panel. Scrolling is set up last,
 * because it needs the final _nextY.
 */
#include "game/services/store/StorePanel.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/StoreData.h"
#include "game/services/store/BuyButton.h"
#include "game/services/store/PiggyView.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/widgets/Placing.h"

/// A coloured box with a title picture, a text and a column of buy buttons. Its origin is the middle of its top edge.
class StoreSection final : public FContainer {
public:
    // The two heights reserve room above the buttons, and nothing measures the text: a longer text
    // needs a larger textHeight. The name picks the title picture, "UI/Store/Section_Glim_Title"
    // for "Glim".
    struct Look {
        std::string name;
        unsigned color;
        int buttonCount;
        float titleHeight;
        float textHeight;
    };

    // The height is the title, the text and 36 for each button. The starter pack's is 60 + 31.5 +
    // 36 = 127.5. The first button's top edge lies where the text's room ends, at -91.5 there.
    StoreSection(const Look& look, std::string_view text)
        : height(look.titleHeight + look.textHeight + BUTTON_SPREAD * static_cast<float>(look.buttonCount)),
          _nextButtonY(-look.titleHeight - look.textHeight - BuyButton::SIZE.y / 2) {
        auto* bg = AddNew<FSliceSprite>("UI/Rounded2_InnerShadow", WIDTH, height, 4, 4, 4, 4);
        // Anchored at its top, so that the box hangs down from the section's origin.
        bg->SetAnchorY(1);
        bg->SetColor(QVColor::GetColorFromHex(look.color) * Color{0.75f, 0.75f, 0.75f});
        Place<FSprite>(this, {-WIDTH / 2 - 5, 5}, "UI/Store/Section_" + look.name + "_Title")->SetAnchor(0, 1);
        Place<DualLabel>(this, {6 - WIDTH / 2, 4 - look.titleHeight}, KJFonts::MEDIUM, text)->SetAnchor(0, 1);
    }

    SimpleButton* CreateButton(std::string_view productId, std::string_view title, const SimpleButtonColor& color,
                               BuyButton::Icon icon) {
        // Takes the current place and moves the next one down by 36. A section must not get more
        // buttons than its Look counted, or they run out of the box.
        const float y = std::exchange(_nextButtonY, _nextButtonY - BUTTON_SPREAD);
        return Place<BuyButton>(this, {0, y}, productId, title, color, icon);
    }

    // Labels the button with the pack's amount as it is now, followed by the currency's sign.
    SimpleButton* CreateButton(const StoreManager::Pack& pack, const std::string& currencyChar,
                               const SimpleButtonColor& color, BuyButton::Icon icon) {
        return CreateButton(pack.id, KJUtils::Commafy(pack.value) + " " + currencyChar, color, icon);
    }

    // AddSection reads this to place the section that follows.
    const float height;

private:
    static constexpr float WIDTH = 132;
    // Both the step from one button to the next and the room that the height allows for each.
    static constexpr float BUTTON_SPREAD = 36;

    float _nextButtonY;
};

namespace {

constexpr float SECTION_GAP = 10;
// What the piggy bank has to hold to be the deal: rather than the starter pack, and rather than the largest pack.
constexpr int PIGGY_BEATS_STARTER_PACK = 400;
constexpr int PIGGY_BEATS_GLIM_PACK = 101;

} // namespace

StorePanel::StorePanel() : Panel(PanelType::Store) {
    extraHeight = 1000;
    panelBGElementName = "UI/Store/StorePopupBG";
    Setup(Config::PANEL_WIDTH + 10, Config::HEIGHT - 26);
    FXPlayer::PopupOpen();
    Place<FSprite>(contentContainer, {0, -14}, "UI/Store/StoreTitle");
    SetupSections();
    // With all five sections the heights add up to 741. With the five gaps and the start at -30,
    // _nextY ends at -821, so this passes 10 + 821 + 32 = 863 less the panel's height.
    EnableScrolling(SECTION_GAP - _nextY + 32 - height);
}

void StorePanel::SetupSections() {
    // The order of these calls is the order on the sheet. For an owner of the starter pack its
    // section is left out, the others move up, and the null keeps it out of the choice below.
    SimpleButton* starterButton = StoreManager::HasStarterPack() ? nullptr : AddStarterPack();
    SimpleButton* piggyButton = AddPiggyBank();
    SimpleButton* largestGlimButton = AddGlim();
    AddCoins();
    AddSpaceCoins();

    // A sale of either kind has its own badge, and then no deal is marked.
    if (Core::storeData->starter_sale || Core::storeData->piggy_sale)
        return;
    const int saved = StoreManager::GetPiggyGlim();
    // With 250 saved, the starter pack is the deal while it is on offer; once it is owned, the
    // piggy bank is, as 250 reaches 101. With 100 saved and no starter pack it is the largest glim
    // pack. From 400 on it is the piggy bank in both cases.
    if (starterButton && saved < PIGGY_BEATS_STARTER_PACK)
        StoreBadge::ShowDeal(starterButton);
    else
        StoreBadge::ShowDeal(saved >= PIGGY_BEATS_GLIM_PACK ? piggyButton : largestGlimButton);
}

// Y runs downwards into the negative. A first section of 127.5 sits at -30, and the next at -30 -
// 127.5 - 10 = -167.5.
StoreSection* StorePanel::AddSection(StoreSection* section) {
    contentContainer->AddChild(section);
    section->SetY(_nextY);
    _nextY -= section->height + SECTION_GAP;
    return section;
}

SimpleButton* StorePanel::AddStarterPack() {
    const StoreData& data = *Core::storeData;
    const std::string contents = "+ " + KJUtils::Commafy(data.starter_glim) + " " + KJFonts::GLIM_CHAR + "\n+ " +
                                 KJUtils::Commafy(data.starter_coins) + " " + KJFonts::COIN_CHAR + "\n+ " +
                                 std::to_string(StoreManager::STARTER_CROWNS) + " CROWN HATS!";
    // The sale is a product of its own in the purchase service, so the id changes with the flag
    // while the contents stay the same.
    const std::string_view id = data.starter_sale ? StoreManager::StarterPackSaleId : StoreManager::StarterPackId;
    SimpleButton* button =
        AddSection(Make<StoreSection>(StoreSection::Look{"StarterPack", 0x8428D3, 1, 60, 31.5f}, contents))
            ->CreateButton(id, "BUY STARTER PACK!", SimpleButtonColor::Purple, {});
    if (data.starter_sale)
        StoreBadge::ShowSale(button);
    return button;
}

SimpleButton* StorePanel::AddPiggyBank() {
    // The section creates no button here. The count of 1 only reserves the room for the one that
    // PiggyView brings, and the text is empty because the view fills that space.
    StoreSection* section = AddSection(Make<StoreSection>(StoreSection::Look{"PiggyBank", 0x9A2765, 1, 40, 80}, ""));
    SimpleButton* button = Place<PiggyView>(section, {0, -40})->buyButton();
    if (Core::storeData->piggy_sale)
        StoreBadge::ShowSale(button);
    return button;
}

SimpleButton* StorePanel::AddGlim() {
    StoreSection* section = AddSection(Make<StoreSection>(
        StoreSection::Look{"Glim", 0x3776CB, 4, 40, 49.5f},
        "Glim can be used to\n- extend rescues\n- start groova parties\n- rush construction\n- buy hats, decor, and toys"));
    SimpleButton* button = nullptr;
    // Packs and icons are matched by index, so GLIM_ICONS needs an entry for each pack. The last
    // button made is the one returned, so the largest pack has to stay last in glimPacks.
    for (std::size_t i = 0; i < StoreManager::glimPacks.size(); i++)
        button = section->CreateButton(StoreManager::glimPacks[i], KJFonts::GLIM_CHAR, SimpleButtonColor::Cyan,
                                       BuyButton::GLIM_ICONS[i]);
    return button;
}

void StorePanel::AddCoins() {
    const SimpleButtonColor skin{"Coin2", QVColor::GetColorFromHex(0xEEBA09), "UI/Store/StoreButton_Yellow3"};
    const StoreManager::Pack& pack = StoreManager::coinPacks[0];
    StoreSection* section = AddSection(Make<StoreSection>(
        StoreSection::Look{"Coins", 0xA07014, 1, 40, 40.5f},
        "Coins can be used to\n- buy rescue vehicles\n- start animal rescues\n- buy hats, decor, and toys"));
    SimpleButton* button = section->CreateButton(pack, KJFonts::COIN_CHAR, skin, {"LargeCoinStack"});
    // This flag belongs to the pack, and unlike the starter and piggy sales it doesn't hold back
    // the deal badge.
    if (pack.isOnSale)
        StoreBadge::ShowSale(button);
}

// Built like the coins' section. Neither returns its button, so neither can be the deal.
void StorePanel::AddSpaceCoins() {
    const SimpleButtonColor skin{"SpaceCoin0", QVColor::GetColorFromHex(0x7FAA10), "UI/Store/StoreButton_Green1"};
    const StoreManager::Pack& pack = StoreManager::spaceCoinPacks[0];
    StoreSection* section =
        AddSection(Make<StoreSection>(StoreSection::Look{"SpaceCoins", 0x19217F, 1, 40, 31.5f},
                                      "SpaceCoins can be used to\n- buy space vehicles\n- rescue space animals"));
    SimpleButton* button = section->CreateButton(pack, KJFonts::SPACECOIN_CHAR, skin, {"SpaceCoinStack"});
    if (pack.isOnSale)
        StoreBadge::ShowSale(button);
}
