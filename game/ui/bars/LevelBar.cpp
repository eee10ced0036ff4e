/*
 * Draws a framed bar whose coloured dashes are placed from the left. `SetupDashes` makes them;
 * `PrepForShow` then takes the width of the last one, and `ShowLastDash` animates it back.
 */
#include "game/ui/bars/LevelBar.h"

#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr float DASH_SPACING = 1;
constexpr float DASH_HEIGHT = 3;

FSprite* AddBox(FContainer* container, Vector2 corner, float width, float height, Color color) {
    auto* box = Place<FSprite>(container, corner, "Box");
    box->SetAnchor(0, 0);
    box->SetSize(width, height);
    box->SetColor(color);
    return box;
}

} // namespace

LevelBar::LevelBar(int numDashes)
    : barContainer(Place<FContainer>(this, {-51, 0})),
      _dashWidth(TOTAL_WIDTH / static_cast<float>(numDashes) - DASH_SPACING) {
    AddBox(barContainer, {1, 1.5f}, TOTAL_WIDTH - 1, DASH_HEIGHT + 1, Color::black);
    borderSprite = barContainer->AddNew<FSprite>("UI/Stats/LevelBar_" + std::to_string(numDashes));
    borderSprite->SetAnchor(0, 0);
}

void LevelBar::SetupDashes(std::span<const DashData> dashDatas) {
    for (const DashData& dash : dashDatas) {
        // Counted from the dashes already there, so a second call adds behind them. The third of
        // five starts at 1 + 20 * 2 = 41.
        const float x = DASH_OFFSET.x + (_dashWidth + DASH_SPACING) * static_cast<float>(dashes.size());
        dashes.emplace_back(AddBox(barContainer, {x, DASH_OFFSET.y}, _dashWidth, DASH_HEIGHT, dash.color));
    }
}

Vector2 LevelBar::GetLabelPos(int index) const {
    return {TOTAL_WIDTH / 5 * static_cast<float>(index) + DASH_OFFSET.x - 0.5f, 12.5f};
}

void LevelBar::PrepForShow() {
    if (!dashes.empty())
        dashes.back()->SetWidth(0);
}

void LevelBar::ShowLastDash(OneShot<> onComplete) {
    if (dashes.empty()) {
        // With nothing to grow, the caller's next step still has to happen, so it runs at once.
        onComplete();
        return;
    }
    Tweens::To(dashes.back(), 0.6f)
        .floatProp(&FSprite::width, &FSprite::SetWidth, _dashWidth)
        .quadOut()
        .onComplete(std::move(onComplete));
}
