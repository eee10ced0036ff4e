/*
 * Builds the road out of repeating strips and plain lines, with y = 0 in the middle of the live
 * road. `AddStrip` records each strip, and `Scroll` moves all that are recorded. The solid lines
 * look the same all along, so they stay out of that list and never move.
 */
#include "game/rescue/road/RoadScenery.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/qv/QVRandom.h"
#include "framework/sprites/FSprite.h"
#include "game/core/BusConfig.h"
#include "game/ui/widgets/Placing.h"

using namespace BusConfig;

namespace {

constexpr float ROAD_EDGE = LIVE_ROAD_HEIGHT / 2;
constexpr float WRONG_ROAD_Y = ROAD_EDGE + MEDIAN_HEIGHT;

} // namespace

RoadScenery::RoadScenery(FContainer* liveContainer) {
    AddSurfaces();
    AddMarkings();

    // Made as a strip so that it scrolls with the rest, then handed to the live container. There x
    // runs from the left edge, hence the 0.
    FRepeatMeshSprite* rail = AddStrip("Bus/bottom_guardrail", -ROAD_EDGE - 4, 7);
    rail->SetX(0);
    liveContainer->AddChild(rail);
}

void RoadScenery::Scroll(float distance) {
    for (FRepeatMeshSprite* strip : _strips)
        strip->SetScrollX(std::fmod(strip->scrollX() + distance, strip->element()->sourceSize.x));
}

void RoadScenery::AddSurfaces() {
    AddStrip("Bus/grass", -HEIGHT / 2, BOTTOM_HEIGHT);
    AddStrip("Bus/pavement", -ROAD_EDGE, LIVE_ROAD_HEIGHT);
    AddStrip("Bus/shoulder_top", -ROAD_EDGE - 1, 2);
    AddStrip("Bus/median", ROAD_EDGE, MEDIAN_HEIGHT);
    AddStrip("Bus/pavement", WRONG_ROAD_Y, HEIGHT / 2 - WRONG_ROAD_Y);
}

void RoadScenery::AddMarkings() {
    constexpr Color YELLOW{1, 0.9f, 0.3f, 0.7f};
    AddLine(WRONG_ROAD_Y + 5, YELLOW);
    AddLine(-ROAD_EDGE + 6, {1, 1, 1, 0.8f});
    AddLine(ROAD_EDGE - 6, YELLOW);
    // Starts at 1 because dividers lie between lanes: 3 lanes need 2.
    for (int i = 1; i < NUM_LANES; i++)
        AddDottedLine(LiveLaneY(i) - 6);
    for (int i = 1; i < NUM_WRONG_LANES; i++)
        AddDottedLine(WrongLaneY(i) - 7);
}

FRepeatMeshSprite* RoadScenery::AddStrip(std::string_view elementName, float y, float height) {
    auto* strip = Place<FRepeatMeshSprite>(this, {-WIDTH / 2, y}, elementName, WIDTH, height);
    strip->SetAnchor(0, 0);
    return _strips.emplace_back(strip);
}

void RoadScenery::AddLine(float y, Color color) {
    auto* line = Place<FSprite>(this, {-WIDTH / 2, y}, "Box");
    line->SetAnchor(0, 0);
    line->SetSize(WIDTH, 1);
    line->SetColor(color);
}

void RoadScenery::AddDottedLine(float y) {
    FRepeatMeshSprite* line = AddStrip("Bus/dotted_lines", y, 1);
    line->SetAlpha(0.6f);
    line->SetScrollX(static_cast<float>(QVRandom::Range(0, 100)));
}
