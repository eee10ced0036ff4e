/*
 * Draws two gauges for a pen, one for time and one for coins, and refreshes them from the pen's
 * record. ShowMode sets colours and visibility, while Update sets texts and bar lengths by asking
 * the pen itself, so both are needed when the mode changes. The coin bar also serves as memory:
 * its present length is compared with the pen's to notice that a coin has been paid.
 */
#include "game/park/lots/habitat/PenGauges.h"

#include "framework/sprites/FWipeSprite.h"
#include "framework/text/FLabel.h"
#include "framework/tween/Tweens.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/Config.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/Simulation.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

#include <cmath>

struct PenGauges::Style {
    const char* barElement;
    unsigned valueRgb;
    unsigned captionRgb;
};

const PenGauges::Style PenGauges::AWAKE{"UI/Footer/ProgressBar_AwakeInner", 0x00DEFF, 0x94F1FF};
const PenGauges::Style PenGauges::PARTY{"UI/Footer/ProgressBar_GroovaInner", 0xEB44EE, 0xEE8DFF};
const PenGauges::Style PenGauges::BUILDING{"UI/Footer/ProgressBar_BuildInner", 0xFF8C00, 0xFFBC6B};
const PenGauges::Style PenGauges::COINS{"UI/Footer/ProgressBar_CoinsInner", 0xFFD800, 0xEADB87};

PenGauges::PenGauges(PenData* pen)
    : _pen(pen), _time(AddGauge(-23, AWAKE, "UNTIL SLEEP")), _coins(AddGauge(26, COINS, "COINS/MIN")) {
    // Starts the bar at the pen's real fraction, so that the first update neither flashes nor
    // creeps up from another length.
    _coins.bar->SetWipeLeftAmount(GetCoinFraction());
}

PenGauges::Gauge PenGauges::AddGauge(float left, const Style& style, std::string_view caption) {
    Gauge gauge;
    gauge.node = Place<FContainer>(this, {left, 0});
    Place<FSprite>(gauge.node, {0, 4}, "UI/Footer/FooterSectionBG")->SetAnchor(0, 1);
    gauge.caption = Place<DualLabel>(gauge.node, {24, -11}, KJFonts::SMALL_NARROW, caption);
    gauge.value = Place<DualLabel>(gauge.node, {24, -2}, KJFonts::MEDIUM_BOLD, "0");
    Place<FSprite>(gauge.node, {0, 8}, "UI/Footer/ProgressBar_BG")->SetAnchorX(0);
    gauge.bar = Place<FWipeSprite>(gauge.node, {0, 8}, style.barElement);
    gauge.bar->SetAnchorX(0);
    Apply(style, gauge);
    return gauge;
}

// Changes colours and the bar's image only; texts and bar length stay as they are.
void PenGauges::Apply(const Style& style, const Gauge& gauge) {
    gauge.bar->SetElementByName(style.barElement);
    gauge.value->mainLabel->SetColor(QVColor::GetColorFromHex(style.valueRgb));
    gauge.caption->mainLabel->SetColor(QVColor::GetColorFromHex(style.captionRgb));
}

// Only the time gauge changes its style with the mode. The coin gauge keeps its own and is hidden
// during construction.
void PenGauges::ShowMode(PenMode mode) {
    Apply(mode == PenMode::Building ? BUILDING : mode == PenMode::Groovaing ? PARTY : AWAKE, _time);
    _coins.node->SetIsVisible(mode != PenMode::Building);
}

void PenGauges::Update() {
    UpdateTime();
    UpdateCoins();
}

void PenGauges::UpdateTime() {
    if (_pen->IsBuilding()) {
        ShowCountdown(_pen->buildTimer.ticksLeft, _pen->animalData->buildTicks, "UNTIL READY");
    } else if (_pen->penMode() == PenMode::Groovaing) {
        // Dims the bar for the first half of each 0.2 on the frame clock, which makes it flicker
        // during a party.
        const bool isDimmed = std::fmod(platform::FrameClock::Get().time(), 0.2f) < 0.1f;
        _time.bar->SetWipeLeftAmount(1);
        _time.bar->SetAlpha(isDimmed ? 0.8f : 1);
        _time.value->SetText("GROOVA!");
        _time.caption->SetText("UNTIL SLEEP");
    } else {
        ShowCountdown(_pen->awakeTimer.ticksLeft, _pen->levelMaxAwakeTicks, "UNTIL SLEEP");
    }
}

// Shows time as a bar that fills while ticksLeft falls. A total of 0 is treated as 1 to avoid
// dividing by zero.
void PenGauges::ShowCountdown(std::int64_t ticksLeft, std::int64_t ticksInAll, std::string_view caption) {
    constexpr std::int64_t SECOND = platform::WallClock::TICKS_PER_SECOND;
    const float elapsed = 1 - static_cast<float>(ticksLeft) / static_cast<float>(std::max<std::int64_t>(ticksInAll, 1));
    // Keeps the bar between 0.04 and 0.96, so that it looks neither empty nor full. With a quarter
    // of the time left, elapsed is 0.75 and the bar stands at 0.73. More ticks left than the total
    // count as nothing elapsed.
    _time.bar->SetWipeLeftAmount(std::max(elapsed, 0.0f) * 0.92f + 0.04f);
    // Undoes the dimming that a party may have left behind.
    _time.bar->SetAlpha(1);
    // Rounds up to whole seconds, so zero appears only when no ticks are left.
    _time.value->SetText(KJUtils::FormatTime(ticksLeft / SECOND + (ticksLeft % SECOND > 0 ? 1 : 0), true));
    _time.caption->SetText(caption);
}

void PenGauges::UpdateCoins() {
    const float shown = _coins.bar->wipeLeftAmount();
    const float earned = GetCoinFraction();
    // The bar approaches the earned fraction from below, so a bar longer than that means the pen's
    // bilcoins have dropped.
    const bool wasCoinPaid = shown > earned;
    if (wasCoinPaid)
        FlashCoinBar();
    // After a payment the bar jumps back at once. Otherwise it closes a tenth of the gap per
    // update: from 0.5 towards 0.6 it moves to 0.51.
    _coins.bar->SetWipeLeftAmount(wasCoinPaid ? earned : shown + (earned - shown) * 0.1f);

    std::string rate = fmt::format("{:.1f}", _pen->levelCoinsPerMinute);
    if (_pen->penMode() == PenMode::Groovaing)
        rate += fmt::format(" {} {}", KJFonts::MULTIPLY_X_CHAR, Config::GROOVA_COIN_MULTIPLIER);
    _coins.value->SetText(rate);
}

// The clamp keeps the bar full, not overlong, when the pen holds more than one coin's worth.
float PenGauges::GetCoinFraction() const {
    return std::clamp(static_cast<float>(_pen->bilcoins) / static_cast<float>(BILCOINS_PER_COIN), 0.0f, 1.0f);
}

void PenGauges::FlashCoinBar() const {
    // The bar is anchored at its left edge, so half its width gives the middle, from which the
    // flash spreads. The tween removes the sprite when it ends.
    auto* flash = Place<FSprite>(_coins.node, {_coins.bar->width() / 2, _coins.bar->y()}, COINS.barElement);
    Tweens::To(flash, 0.3f).scaleXY(1.1f, 2).alpha(0).removeWhenComplete();
}
