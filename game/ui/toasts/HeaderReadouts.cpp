/*
 * Builds the header's small readouts from shared helpers for a tappable plate and a captioned
 * number. Their numbers are read in `Update`, but who calls it differs: the party timer does so
 * itself on every frame, while the other two do it once when built and then rely on their owner.
 * The earnings plate uses its frame listener just for fading between its two figures.
 */
#include "game/ui/toasts/HeaderReadouts.h"

#include "framework/buttons/FButton.h"
#include "framework/qv/QVMath.h"
#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

constexpr float PLATE_HEIGHT = 18;

/// A tinted plate that hangs from y 0 and answers to taps on it or just beside it.
void AddPlate(FContainer* owner, float left, float width, Color color, Callback<> onTap) {
    constexpr float REACH = 3;
    auto* plate = Place<FSliceSprite>(owner, {left, 0}, "UI/Header/HeaderBG", width, PLATE_HEIGHT, 6, 6, 6, 6);
    plate->SetAnchor(0, 1);
    plate->SetColor(color);

    // An invisible button takes the taps, so the touch area can be larger than the plate. For a
    // plate 48 wide at left 0, it runs from -3 to 51 across and from -21 to 3 in height.
    auto* button = owner->AddNew<FButton>("Box");
    button->sprite()->SetIsVisible(false);
    button->SetHitRect({left - REACH, -PLATE_HEIGHT - REACH, width + 2 * REACH, PLATE_HEIGHT + 2 * REACH});
    button->SignalRelease.Connect(button, [onTap = std::move(onTap)] {
        FXPlayer::NormalButtonTap();
        onTap();
    });
}

/// A number over its caption. Returns the number's label.
DualLabel* AddFigure(FContainer* holder, Color color, std::string_view caption, Color captionColor) {
    // 24 is the middle of the 48 wide plate. Both figures sit on the same spot, so their holders'
    // alphas must take turns.
    auto* number = Place<DualLabel>(holder, {24, -5.5f}, KJFonts::MEDIUM_BOLD, "", color);
    Place<DualLabel>(holder, {24, -13.5f}, KJFonts::TINY, caption, captionColor);
    return number;
}

} // namespace

CoinsPerMin::CoinsPerMin() {
    AddPlate(this, 0, 48, {0.2f, 0.2f, 0, 0.85f}, [] { Core::panelManager->ShowPanel(PanelType::Stats); });
    _coinsHolder = AddNew<FContainer>();
    _coinsLiveLabel = AddFigure(_coinsHolder, KJColors::COIN, "COINS/MIN", KJColors::LIGHT_YELLOW);
    _animalsHolder = AddNew<FContainer>();
    _animalsLiveLabel = AddFigure(_animalsHolder, KJColors::TEXT_FREED_GREEN, "ANIMALS", {0.8f, 1, 0.8f});
    // Matches the start of the cycle, where the coins are fully visible.
    _animalsHolder->SetAlpha(0);
    Update();
    ListenForUpdate({this, &CoinsPerMin::CrossFade});
}

void CoinsPerMin::Update() {
    _coinsLiveLabel->SetText(fmt::format("{:.1f}", Core::accountant->GetTotalCoinsPerMinute()));
    _animalsLiveLabel->SetText(std::to_string(Core::vivarData->GetVivarAnimalCount()));
}

void CoinsPerMin::CrossFade() {
    // When each fade of one second starts.
    constexpr float COINS_OUT = 9, ANIMALS_IN = 9.7f, ANIMALS_OUT = 12.7f, COINS_IN = 13.4f;
    // One cycle lasts 14.4 seconds. `fmod` carries the remainder over, so a late frame does not
    // shift the rhythm.
    _timeInCycle = std::fmod(_timeInCycle + platform::FrameClock::Get().deltaTime(), COINS_IN + 1);
    const auto fade = [this](float start) { return QVMath::GetSubPercent(_timeInCycle, start, start + 1); };
    // Each fade counts from 0 to 1 and then holds. At 9.8 seconds the coins are at 0.2 and the
    // animals at 0.1; at 11 they are at 0 and 1. Both ends of the cycle give 1 and 0, so the wrap
    // does not show.
    _coinsHolder->SetAlpha(1 - fade(COINS_OUT) + fade(COINS_IN));
    _animalsHolder->SetAlpha(fade(ANIMALS_IN) - fade(ANIMALS_OUT));
}

GroovaTimer::GroovaTimer() {
    // Anchored on the right, so the text grows to the left from the origin at the corner.
    Place<DualLabel>(this, {0, -4.5f}, KJFonts::SMALL, "GROOVA LEFT:", Color{1, 0.6f, 0.8f})->SetAnchor(1, 0.5f);
    _timeLabel = Place<DualLabel>(this, {0, -12.5f}, KJFonts::MEDIUM_BOLD, "", Color{1, 0.88f, 0.95f});
    _timeLabel->SetAnchor(1, 0.5f);
    ListenForUpdate({this, &GroovaTimer::Update});
}

void GroovaTimer::Update() {
    // Whole seconds, rounded down: with 1.9 seconds left it shows 1.
    const std::int64_t seconds = Core::playerData->groovaTimer.ticksLeft / platform::WallClock::TICKS_PER_SECOND;
    _timeLabel->SetText(KJUtils::FormatTime(seconds, true));
}

SleepWarning::SleepWarning() {
    // Starting at -51 with a width of 51 puts the right edge on the origin. The park is looked up
    // at the tap, and without one the tap only makes its sound.
    AddPlate(this, -51, 51, {0, 0.2f, 0.3f, 0.85f}, [] {
        if (VivarSection* park = VivarSection::instance)
            park->GoToNearestSleepingPen();
    });
    Place<DualLabel>(this, {-19, -5.5f}, KJFonts::SMALL, "ANIMALS");
    Place<DualLabel>(this, {-19, -12.5f}, KJFonts::SMALL, "ASLEEP");
    _countLabel = Place<DualLabel>(this, {-43, -8.5f}, KJFonts::MEDIUM_BOLD, "");
    Update();
}

void SleepWarning::Update() {
    _countLabel->SetText(std::to_string(Core::accountant->GetSleepingAnimalCount()));
}
