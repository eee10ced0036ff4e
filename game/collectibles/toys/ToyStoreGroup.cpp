/*
 * Shows one toy's stock and a button that suits the active pen. UpdateWithPenData picks between
 * removing, using and buying, and the button's handler ends in ToyShop::SetToy or opens the
 * purchase popup. SetToy refreshes the open shop, which brings control back to UpdateWithPenData
 * while the tap is still being handled.
 */
#include "game/collectibles/toys/ToyStoreGroup.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/collectibles/toys/BuyToyPopup.h"
#include "game/collectibles/toys/ToyShop.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/PlayerData.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

FSprite* MakePicture(const ToyData* toy) {
    FSprite* picture = ToyShop::MakePicture(toy);
    picture->SetY(4);
    return picture;
}

} // namespace

ToyStoreGroup::ToyStoreGroup(const ToyData* toy, float width) : ShopRow(width, MakePicture(toy)), _toy(toy) {
    // One point taller than the row, which equals the panel's row pitch, so highlights would meet
    // without a gap. It is added after the base row's contents and therefore has to be moved to
    // the back.
    _highlight = Place<FSliceSprite>(this, {0, 0.5f}, "UI/Rounded2", width - 8, HEIGHT + 1, 4, 4, 4, 4);
    _highlight->SetColor({1, 1, 0.9f});
    _highlight->SetAlpha(0.3f);
    _highlight->MoveToBack();
}

void ToyStoreGroup::UpdateWithPenData(PenData* pen) {
    _pen = pen;
    const int count = Core::playerData->toySet.GetCount(_toy);
    ShowCount(count);
    _highlight->SetIsVisible(pen->toy == _toy);
    // The pen's own toy is tested before the count: a player whose last such ball is on this pen
    // has 0 in stock and still gets the button to remove it.
    if (pen->toy == _toy)
        ShowRemoveButton();
    else if (count > 0)
        ShowUseButton();
    else
        ShowBuyButton();
}

void ToyStoreGroup::ShowCount(int count) {
    _countLabel->SetCount(count);
    // Going from 3 to 2 shrinks, from 2 to 3 grows, and an equal count stays still.
    if (const int previous = std::exchange(_previousCount, count); count != previous)
        _countLabel->Pop(count > previous ? CountLabel::GROW : CountLabel::SHRINK, POP_DURATION);
}

void ToyStoreGroup::ShowRemoveButton() {
    ShowButton("Disable " + _toy->title, SimpleButtonColor::Purple)->SignalTap.Connect(this, [this] {
        FXPlayer::DoCoinBurst();
        ToyShop::SetToy(_pen, nullptr);
    });
}

void ToyStoreGroup::ShowUseButton() {
    ShowButton("Use " + _toy->title, SimpleButtonColor::Cyan)->SignalTap.Connect(this, [this] {
        // The toy leaves the stock before SetToy, because SetToy refreshes the rows at once and
        // they would otherwise still count it.
        Core::playerData->toySet.ModifyToyCount(_toy, -1);
        FXPlayer::DoCoinBurst();
        ToyShop::SetToy(_pen, _toy);
    });
}

void ToyStoreGroup::ShowBuyButton() {
    const std::string prices = KJUtils::Commafy(_toy->coinCost) + KJFonts::COIN_WITH_SPACE + " OR " +
                               KJUtils::Commafy(_toy->glimCost) + KJFonts::GLIM_WITH_SPACE;
    SimpleButton* button = ShowButton("Buy " + _toy->title, SimpleButtonColor::Blue);
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, prices), 3, -4);
    button->GuardByProtectedMode();
    button->SignalTap.Connect(this, [this] { Core::popupManager->Show<BuyToyPopup>(_toy, _pen); });
}
