/*
 * Draws the store's large piggy bank, with its fill bar, level texts and buy button. `PiggyBody`
 * and `PiggyView` each listen for updates and read the bank from `StoreManager` every time, so
 * nobody has to tell them when the glim, cap or level changes. Texts are created empty and filled
 * by the first `HandleUpdate`, which each constructor runs after its parts are made. The button's
 * product and icon are the exception: they are chosen once, at construction.
 */
#include "game/services/store/PiggyView.h"

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StoreData.h"
#include "game/services/store/BuyButton.h"
#include "game/services/store/PiggyEffects.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr float BAR_WIDTH = 103;
/// A player with less than this is nudged towards a full bank.
constexpr int LITTLE_GLIM = 20;

std::string GlimText(int amount) {
    return std::to_string(amount) + KJFonts::GLIM_WITH_SPACE;
}

/// It goes by the amount, whatever the cap.
BuyButton::Icon IconFor(int amount) {
    // Each limit belongs to the larger icon: 24 shows the first, 25 the second, 75 the third and
    // 250 the last.
    return BuyButton::GLIM_ICONS[amount < 25 ? 0 : amount < 75 ? 1 : amount < 250 ? 2 : 3];
}

// Toddler mode is tested first, since it refuses the purchase whatever the bank holds; otherwise
// an empty bank is the reason.
void ExplainRefusal() {
    if (Core::settingsData->toddlerModeOn) {
        KJUtils::ShowDisabledForToddler();
        return;
    }
    auto* alert =
        Make<AlertPopup>("Piggy Bank is empty", "Go on rescues to fill\nthe piggy with glim!", 90.0f, CanCancel::No);
    // Set before the popup is shown.
    alert->shouldPlayStoreMusic = false;
    Core::topPopupManager->CloseThenShowPopup(alert);
}

} // namespace

PiggyBody::PiggyBody() {
    Place<FSprite>(this, {2, -16}, "UI/Piggy/PiggyGlimPig_Shadow")->SetAlpha(0.25f);
    AddNew<FSprite>("UI/Piggy/PiggyGlimPig_CoinSlot");
    _body = AddNew<FSprite>("UI/Piggy/PiggyGlimPig");
    _body->SetShader(FShader::AdditiveColor);
    _belly = Place<FSprite>(this, {4, 0}, "UI/Piggy/PiggyGlimPig_Belly");
    _belly->SetShader(FShader::AdditiveColor);
    // Pinned at its top edge, so that stretching makes the belly sag downwards only.
    _belly->SetAnchorY(1);
    _belly->SetScaleX(1.05f);
    _cork = AddNew<FSprite>("UI/Piggy/PiggyGlimPig_Cork");

    _glimHolder = Place<FContainer>(this, {3, 1});
    _glimHolder->AddNew<FSprite>("UI/Piggy/PiggyGlimBG")->SetAlpha(0.66f);
    _glimLabel = Place<DualLabel>(_glimHolder, {0, 0.5f}, KJFonts::SMALL, "");
    HandleUpdate();
    ListenForUpdate({this, &PiggyBody::HandleUpdate});
}

void PiggyBody::HandleUpdate() {
    const float fill = StoreManager::GetPiggyFill();
    // An empty bank gives 0.75, a half full one 1 and a full one 1.25.
    _belly->SetScaleY(std::lerp(0.75f, 1.25f, fill));
    // Moves the amount down by up to 2 as the belly sags.
    _glimHolder->SetY(std::lerp(3.0f, 1.0f, fill));
    _glimLabel->SetText(GlimText(StoreManager::GetPiggyGlim()));

    // The scale takes in the whole pig, but only body and belly have the additive shader and get
    // the flush.
    SetScale(PiggyThrob::Scale());
    _body->SetColor(PiggyThrob::Flush());
    _belly->SetColor(PiggyThrob::Flush());
    _cork->SetIsVisible(StoreManager::IsPiggyFull());
}

PiggyView::PiggyView() {
    Place<PiggyBody>(this, {0, -16});
    AddProgressBar();
    AddLabels();
    _exclaim = Place<FSprite>(this, {-46, -14}, "UI/Piggy/PiggyFullExclaim");
    AddBuyButton();
    _glitter = Place<PiggyGlitter>(this, {0, -13});
    _glitter->SetShader(FShader::Additive);
    HandleUpdate();
    ListenForUpdate({this, &PiggyView::HandleUpdate});
}

void PiggyView::AddProgressBar() {
    const auto addBox = [this](Vector2 size, unsigned color) {
        // Half the width to the left with a left anchor centres the box, yet lets the bar grow to
        // the right.
        auto* box = Place<FSprite>(this, {-size.x / 2, -44}, "Box");
        box->SetAnchorX(0);
        box->SetSize(size.x, size.y);
        box->SetColor(QVColor::GetColorFromHex(color));
        return box;
    };
    // The order matters, as the boxes overlap: a rim one unit wider on each side, the dark track,
    // then the bar.
    addBox({BAR_WIDTH + 2, 5}, 0xF2ADCD);
    addBox({BAR_WIDTH, 3}, 0x2A0315);
    _bar = addBox({BAR_WIDTH, 3}, 0xE90F60);
}

void PiggyView::AddLabels() {
    _levelLabel = Place<MultiDualLabel>(this, {0, -52.5f});
    _levelLabel->spacing = 1;
    _levelLabel->AddLabel(KJFonts::SMALL, "", QVColor::GetColorFromHex(0xF3BCD7));
    _levelLabel->AddLabel(KJFonts::SMALL, "");
    _infoLabel =
        Place<DualLabel>(this, {0, -67}, KJFonts::SMALL, "", QVColor::GetColorFromHex(0xE74790), KJColors::NO_SHADOW);
}

void PiggyView::AddBuyButton() {
    const std::string_view id = Core::storeData->piggy_sale ? StoreManager::PiggyBankSaleId : StoreManager::PiggyBankId;
    _buyButton =
        Place<BuyButton>(this, {0, -96}, id, "", SimpleButtonColor::Pink, IconFor(StoreManager::GetPiggyGlim()));
    // Without this a disabled button would swallow the tap, and `ExplainRefusal` would never run.
    _buyButton->canTapWhileDisabled = true;
    // These are the two conditions that `ExplainRefusal` tells apart, so a new one here needs its
    // own message there.
    _buyButton->SetEnableCheck([] { return !Core::settingsData->toddlerModeOn && StoreManager::GetPiggyGlim() > 0; });
    _buyButton->SignalDisabledTap.Connect(ExplainRefusal);
}

void PiggyView::HandleUpdate() {
    // Held in 64 bits, so that `level + 1` below cannot overflow.
    const std::int64_t level = StoreManager::GetPiggyLevel();
    _levelLabel->labels()[0]->SetText("LEVEL " + std::to_string(level) + " MAX:");
    _levelLabel->labels()[1]->SetText(" " + GlimText(StoreManager::GetPiggyCap()));
    // Centred again after both texts are set, because their widths may have changed.
    _levelLabel->Align(0.5f);
    _infoLabel->SetText("OPEN PIGGY TO LEVEL IT UP!\nNEXT LEVEL MAX IS " +
                        std::to_string(StoreManager::GetPiggyCapForLevel(level + 1)) + " GLIM!");
    // 10 glim under a cap of 40 fill a quarter of the bar: 25.75.
    _bar->SetWidth(BAR_WIDTH * StoreManager::GetPiggyFill());

    const bool isFull = StoreManager::IsPiggyFull();
    _buyButton->mainLabel->SetText(GlimText(StoreManager::GetPiggyGlim()));
    // Blinks only if the bank is full and the player has under 20 glim to spend.
    _buyButton->SetShouldBlink(isFull && Core::playerData->glim < LITTLE_GLIM);
    _exclaim->SetIsVisible(isFull);
    _exclaim->SetColor(Lerp(Color::white, {1, 0.8f, 0.9f}, PiggyThrob::Beat()));
    _exclaim->SetScale(std::lerp(1.0f, 1.1f, PiggyThrob::Beat()));
    _glitter->Trickle(1);
}
