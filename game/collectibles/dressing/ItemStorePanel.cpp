/*
 * Lists the buyable items of one kind as rows that sell on a single tap. CanBuy decides where the
 * tap goes: an enabled button leads to Buy, a disabled one to Refuse. Buy charges the player,
 * counts the purchase, adds the item to the stock and then refreshes the row's label. Closing the
 * store shows the config panel of the same kind.
 */
#include "game/collectibles/dressing/ItemStorePanel.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/collectibles/ShopRow.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StatsData.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

FSprite* MakePicture(const ItemKind& kind, const StoreItemData* item) {
    auto* picture = Make<FSprite>(kind.GetElement(item));
    picture->SetY(kind.GetShelfY(picture->height()));
    return picture;
}

/// The row that sells one item.
class ItemStoreGroup final : public ShopRow {
public:
    ItemStoreGroup(const ItemKind& kind, const StoreItemData* item, float width)
        : ShopRow(width, MakePicture(kind, item)), _kind(kind), _item(item) {
        _countLabel->SetCount(kind.GetStock(item));
        SimpleButton* button = ShowButton(item->title, SimpleButtonColor::Purple);
        button->AddSubLabel(MakePriceLabel(), 3, -4);
        // Refuse hangs on the disabled tap, so without this a player who cannot buy would get no
        // explanation.
        button->canTapWhileDisabled = true;
        button->SetIsEnabled(CanBuy());
        button->SetEnableCheck({this, &ItemStoreGroup::CanBuy});
        button->SignalTap.Connect(this, &ItemStoreGroup::Buy);
        button->SignalDisabledTap.Connect(this, &ItemStoreGroup::Refuse);
    }

private:
    DualLabel* MakePriceLabel() const {
        const std::string& icon = _item->costIsGlim ? KJFonts::GLIM_WITH_SPACE : KJFonts::COIN_WITH_SPACE;
        return Make<DualLabel>(KJFonts::SMALL, KJUtils::Commafy(_item->cost) + icon,
                               _item->costIsGlim ? KJColors::GLIM : KJColors::COIN);
    }

    // A balance equal to the cost is enough. Toddler mode blocks the purchase whatever the
    // balance.
    bool CanBuy() const {
        const int balance = _item->costIsGlim ? Core::playerData->glim : Core::playerData->coins;
        return !Core::settingsData->toddlerModeOn && balance >= _item->cost;
    }

    // Toddler mode is tested first, so a player who is also short of money hears about the mode
    // and not about the money.
    void Refuse() const {
        if (Core::settingsData->toddlerModeOn)
            KJUtils::ShowDisabledForToddler();
        else if (_item->costIsGlim)
            KJUtils::ShowNeedsGlim();
        else
            KJUtils::ShowNeedsCoins();
    }

    // Relies on the button's enable check for the balance and does not test it again. With a stat
    // called "hat" and an item called "cap", the ledger source would be "hat_cap".
    void Buy() {
        const std::string source = _kind.purchaseStat + "_" + _item->name;
        if (_item->costIsGlim) {
            Core::accountant->ModifyGlim(-_item->cost, source);
            FXPlayer::DoGlimBurst();
        } else {
            Core::accountant->ModifyCoins(-_item->cost, source);
            FXPlayer::DoCoinBurst();
        }
        Core::statsData->ModifyStat(_kind.purchaseStat, 1);
        _kind.ModifyStock(_item, 1);
        // The stock is read back after the change; read any earlier, the label would pop with the
        // old count.
        _countLabel->SetCount(_kind.GetStock(_item));
        _countLabel->Pop(CountLabel::GROW, POP_DURATION);
    }

    const ItemKind& _kind;
    const StoreItemData* _item;
};

} // namespace

ItemStorePanel::ItemStorePanel(const ItemKind& kind) : Panel(kind.storePanel), _kind(kind) {
    const std::vector<const StoreItemData*> items = kind.GetBuyable();
    const float contentHeight = static_cast<float>(items.size()) * ShopRow::HEIGHT + 37;
    extraHeight = contentHeight;
    panelBGElementName = "UI/PanelBG_HatStore";
    Setup(Config::PANEL_WIDTH + 10, Config::SECTION_HEIGHT);
    Place<DualLabel>(contentContainer, {0, -17}, KJFonts::MEDIUM_BOLD, kind.storeTitle);

    float rowY = -46;
    for (const StoreItemData* item : items) {
        Place<ItemStoreGroup>(contentContainer, {0, rowY}, kind, item, width);
        rowY -= ShopRow::HEIGHT;
    }
    // The scroll range is what the content has beyond the panel's own height: 500 points of
    // content in a panel of 300 leave 200 to scroll. The height belongs to the panel, so this
    // follows Setup.
    EnableScrolling(contentHeight - height);
}

void ItemStorePanel::HandleCloseTapped() {
    Core::panelManager->ShowPanel(_kind.configPanel);
}
