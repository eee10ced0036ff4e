/*
 * Shows the small bank on a store button and takes in the coins that `GlimFlyer` delivers.
 * `AddGlim` changes the stored amount and sets a glow to 1; `HandleUpdate` then fades the glows
 * and redraws everything from the current state of `StoreManager`. The view keeps no amount of its
 * own.
 */
#include "game/services/store/PiggyMiniView.h"

#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/StoreData.h"
#include "game/services/store/BuyButton.h"
#include "game/services/store/PiggyEffects.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PlateLabel.h"
#include "platform/FrameClock.h"

namespace {

constexpr Color FULL_COLOR{1, 0.9f, 0.9f};
constexpr Color FULL_FLICKER_COLOR{1, 0.7f, 0.7f};

} // namespace

PiggyMiniView::PiggyMiniView() {
    AddButton();
    AddPig();
    _fullLabel =
        Place<PlateLabel>(this, {0, -35}, KJFonts::SMALL, "MAXED OUT!", FULL_COLOR, KJColors::TEXT_SHADOW_LIGHT);
    // Needs the button, the pig and the label to exist, so it comes after all of them.
    HandleUpdate();
    ListenForUpdate({this, &PiggyMiniView::HandleUpdate});
}

void PiggyMiniView::AddButton() {
    _openButton = AddNew<SimpleButton>("Piggy Bank", 76, 56, SimpleButtonColor::Pink, TapOn::Release);
    _openButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, ""), 17, -17.5f);
    _openButton->GuardByProtectedMode();
    _openButton->SignalTap.Connect(KJUtils::ShowStore);
    if (Core::storeData->piggy_sale) {
        StoreBadge* badge = StoreBadge::ShowSale(_openButton);
        badge->SetX(badge->x() + 5);
    }
}

void PiggyMiniView::AddPig() {
    constexpr Vector2 POSITION{0, 1};
    // At the same position as the pig, because coins home in on the flyer's origin.
    glimFlyer = Place<GlimFlyer>(_openButton, POSITION, this);
    _body = Place<FContainer>(_openButton, POSITION);
    _bodySprite = _body->AddNew<FSprite>("UI/Piggy/MiniPig_Body");
    _bodySprite->SetShader(FShader::AdditiveColor);
    _corkSprite = _body->AddNew<FSprite>("UI/Piggy/MiniPig_Cork");
    _glitter = _body->AddNew<PiggyGlitter>();
}

void PiggyMiniView::AddGlim(bool isOffScreen) {
    // The coin is lost here, but the cork still flashes red.
    if (StoreManager::IsPiggyFull()) {
        if (!isOffScreen)
            FXPlayer::PiggyAddGlimButFull();
        _bodyBad = 1;
        return;
    }
    if (!isOffScreen)
        FXPlayer::PiggyAddGlim();
    StoreManager::AddPiggyGlim();
    _bodyGlow = 1;
    // A bank that was already full has returned above, so this is true only for the coin that
    // fills it, and the burst plays once.
    if (StoreManager::IsPiggyFull())
        _glitter->YayFilled();
}

void PiggyMiniView::HandleUpdate() {
    const bool isFull = StoreManager::IsPiggyFull();
    // Faded by a fixed step per update, not by time: the glow lasts 20 updates and the red flash
    // 10.
    _bodyGlow = std::max(0.0f, _bodyGlow - 0.05f);
    _bodyBad = std::max(0.0f, _bodyBad - 0.1f);
    _bodySprite->SetColor(Lerp(PiggyThrob::Flush(), {0.3f, 0.3f, 0.3f}, _bodyGlow));
    // A full pig throbs; otherwise a fresh coin swells it to 1.05, sinking back with the glow.
    _body->SetScale(isFull ? PiggyThrob::Scale() : 1 + 0.05f * _bodyGlow);
    _corkSprite->SetColor(Lerp(Color::white, {1, 0.1f, 0.1f}, _bodyBad));
    _corkSprite->SetIsVisible(isFull);
    _glitter->Trickle(0.75f);

    // The second half of every 0.3 seconds flickers: at 0.2 it is on, at 0.4 the remainder is 0.1
    // and it is off.
    const bool isFlickering = std::fmod(platform::FrameClock::Get().time(), 0.3f) >= 0.15f;
    _fullLabel->SetIsVisible(isFull);
    _fullLabel->mainLabel->SetColor(isFlickering ? FULL_FLICKER_COLOR : FULL_COLOR);
    _openButton->subLabel->SetText(std::to_string(StoreManager::GetPiggyGlim()) + "/" +
                                   std::to_string(StoreManager::GetPiggyCap()) + KJFonts::GLIM_CHAR);
}
