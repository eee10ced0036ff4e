/*
 * Lays out the parking strip once, in the constructor; afterwards GoToTint only recolours it.
 * AddBays draws the lines and passes the heights of the bays to AddVehicles, which fills some and
 * leaves the rest to PickBusBay. The draws for the vehicles run under a seed taken from the clock,
 * so a car park built again within the same minute repeats them.
 */
#include "game/park/lots/office/CarPark.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/qv/QVRandom.h"
#include "framework/scene/FSortYContainer.h"
#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/VivarData.h"
#include "game/park/lots/office/AdminBus.h"
#include "game/ui/widgets/GoToColor.h"
#include "game/ui/widgets/Placing.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

constexpr float BAY_HEIGHT = 9;
/// It is twice as wide, and takes in the bay below it.
constexpr int WHEELCHAIR_BAY = 4;
constexpr int BUS_TRIES = 100;
/// Where the bus is easy to see and to reach.
constexpr float LOWEST_BUS_Y = 20, HIGHEST_BUS_Y = 140;

// The remainder keeps the count of minutes within an int. The seeds start over after 100,000
// minutes, about 69 days.
int SeedOfThisMinute() {
    constexpr std::int64_t TICKS_PER_MINUTE = 60 * platform::WallClock::TICKS_PER_SECOND;
    return static_cast<int>(platform::WallClock::Get().localTicks() / TICKS_PER_MINUTE % 100'000);
}

std::string DrawVehicleName() {
    if (QVRandom::Float() < 0.7f)
        return fmt::format("Region/AdminLot/vehicles/car{}", QVRandom::Range(0, 6));
    const char* kind = QVRandom::Float() < 0.5f ? "truck" : "van";
    return fmt::format("Region/AdminLot/vehicles/{}{}", kind, QVRandom::Range(0, 4));
}

void AddBox(FContainer* container, Rect rect, Color color) {
    auto* box = Place<FSprite>(container, {rect.x, rect.y}, "Box");
    box->SetAnchor(0, 0);
    box->SetSize(rect.width, rect.height);
    box->SetColor(color);
}

} // namespace

CarPark::CarPark() {
    const float height = Config::LOT_HEIGHT + 5;
    auto* pavement = Place<FRepeatMeshSprite>(this, {-100, 0}, "Region/AdminLot/pavement", 100.0f, height);
    pavement->SetAnchor(0, 0);
    _pavement = pavement;
    _lines = AddNew<FContainer>();
    std::vector<float> bays = AddBays();
    AddBox(this, {-1, 0, 2, height}, {0, 0, 0, 0.2f});

    // The seed must be popped again after the vehicles are placed, or later random draws elsewhere
    // would go on from the minute's seed.
    QVRandom::PushSeed(SeedOfThisMinute());
    AddVehicles(std::move(bays));
    QVRandom::PopSeed();
}

// With i = 0 the line is at 9 and a vehicle stands at 17, just under the next line at 18. With i =
// 3 the line at 36 is drawn but gives no bay, and i = 4 draws no line at 45 but gives the
// wheelchair bay at 48. _lines must exist before this runs.
std::vector<float> CarPark::AddBays() {
    std::vector<float> bays;
    for (int i = 0; i <= static_cast<int>(Config::LOT_HEIGHT / BAY_HEIGHT); i++) {
        const float lineY = BAY_HEIGHT * static_cast<float>(i + 1);
        if (i == WHEELCHAIR_BAY) {
            _tintedSprites.emplace_back(Place<FSprite>(this, {-9, lineY + 1}, "Region/AdminLot/wheelchairparking"));
            bays.push_back(lineY + 3);
            continue;
        }
        AddBox(_lines, {-18, lineY, 18, 1}, {1, 1, 0, 0.5f});
        if (i != WHEELCHAIR_BAY - 1)
            bays.push_back(lineY + 8);
    }
    return bays;
}

void CarPark::AddVehicles(std::vector<float> bays) {
    auto* vehicles = AddNew<FSortYContainer>();
    // Going from the top down lets a taken bay be erased without shifting those still to be
    // visited, and keeps the rest in order for PickBusBay.
    for (auto i = std::ssize(bays) - 1; i >= 0; i--) {
        if (QVRandom::Float() >= 0.5f)
            continue;
        auto* vehicle = vehicles->AddNew<FSprite>(DrawVehicleName());
        vehicle->SetPosition(-vehicle->width() / 2 - static_cast<float>(QVRandom::Range(1, 4)), bays[i]);
        _tintedSprites.emplace_back(vehicle);
        bays.erase(bays.begin() + i);
    }
    if (const std::optional<float> y = PickBusBay(bays))
        _tintedSprites.push_back(Place<AdminBus>(vehicles, {-12, *y}, Core::vivarData->CheckIfFunky())->sprite);
}

// Draws from the inner bays: of five free ones, neither index 0 nor index 4 can come up. Two are
// needed because index 1 is the lowest drawn. If no try lands between the limits, there is no bus.
std::optional<float> CarPark::PickBusBay(std::span<const float> freeBays) {
    const int count = static_cast<int>(freeBays.size());
    for (int i = 0; count >= 2 && i < BUS_TRIES; i++) {
        const float y = freeBays[QVRandom::Range(1, std::max(1, count - 2))];
        if (y >= LOWEST_BUS_Y && y <= HIGHEST_BUS_Y)
            return y;
    }
    return std::nullopt;
}

// The lines change at once, while the pavement and the sprites take the duration to reach the
// tint.
void CarPark::GoToTint(Color tint, float lineAlpha, float duration) {
    _lines->SetAlpha(lineAlpha);
    GoToColor(_pavement, duration, tint);
    for (FSprite* sprite : _tintedSprites)
        GoToColor(sprite, duration, tint);
}
