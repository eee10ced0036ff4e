/*
 * Looks every 15 seconds whether the saved wait is over, and then draws kinds of incident until
 * one starts. Update calls StartIncident, which builds the incident, and that calls Run, which
 * makes it current and asks it to start. While currentIncident is set, Update starts nothing;
 * Clear empties it and begins a new wait.
 */
#include "game/events/incidents/IncidentManager.h"

#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/VivarData.h"
#include "game/events/incidents/HappyEventIncident.h"
#include "game/events/incidents/LostHatIncident.h"
#include "game/events/incidents/MissingAnimalIncident.h"
#include "game/events/incidents/SellAnimalIncident.h"
#include "platform/FrameClock.h"
#include "platform/host/WallClock.h"

/// A kind of incident: how likely it is, and how large a park it needs.
struct IncidentType {
    Incident* (*make)();
    float weight;
    std::size_t leastPens;
};

namespace {

template <typename Kind>
Incident* MakeIncident() {
    return Make<Kind>();
}

// The weights add up to 225, so a missing animal has 100 / 225, or about 44%, of the draw. Park
// size plays no part in it: with 8 pens only the happy event can start, and drawing another kind
// uses up an attempt.
constexpr IncidentType INCIDENT_TYPES[]{
    {.make = MakeIncident<SellAnimalIncident>, .weight = 50, .leastPens = 16},
    {.make = MakeIncident<MissingAnimalIncident>, .weight = 100, .leastPens = 11},
    {.make = MakeIncident<HappyEventIncident>, .weight = 25, .leastPens = 6},
    {.make = MakeIncident<LostHatIncident>, .weight = 50, .leastPens = 11},
};

constexpr int ATTEMPTS_PER_CHECK = 20;
constexpr float SHORTEST_WAIT_MINUTES = 4;
constexpr float LONGEST_WAIT_MINUTES = 11;
constexpr float TICKS_PER_MINUTE = 60 * platform::WallClock::TICKS_PER_SECOND;

} // namespace

IncidentManager::IncidentManager() {
    for (const IncidentType& type : INCIDENT_TYPES)
        _types.Add(&type, type.weight);
}

void IncidentManager::Update() {
    _secondsUntilCheckIncident -=
        platform::FrameClock::Get().deltaTime() * static_cast<float>(Config::ACCOUNTANT_TIME_MULTIPLIER);
    // The countdown runs on below zero during an incident, so the next check comes on the first
    // update after it ends.
    if (currentIncident || _secondsUntilCheckIncident > 0)
        return;
    _secondsUntilCheckIncident = SECONDS_BETWEEN_CHECKS;
    if (Core::playerData->incidentTimer.IsRunning())
        return;

    // A check that starts nothing is followed by a full wait too.
    ResetTimer();
    for (int i = 0; i < ATTEMPTS_PER_CHECK; i++) {
        if (StartIncident())
            return;
    }
}

bool IncidentManager::StartIncident() {
    const IncidentType* type = _types.GetRandomItem();
    currentIncident = nullptr;
    // Size is tested first, so an incident that needs a larger park is never built.
    return Core::vivarData->penDatas.size() >= type->leastPens && Run(type->make());
}

bool IncidentManager::Run(Incident* incident) {
    // Set before Start, because the cards posted there are valid only while their incident is
    // current.
    currentIncident = incident;
    if (!incident->Start())
        currentIncident = nullptr;
    return currentIncident != nullptr;
}

void IncidentManager::Clear() {
    currentIncident = nullptr;
    ResetTimer();
}

void IncidentManager::ResetTimer() {
    const float minutes = QVRandom::Range(SHORTEST_WAIT_MINUTES, LONGEST_WAIT_MINUTES);
    // A draw of 5.5 minutes becomes 330 seconds' worth of ticks.
    Core::playerData->incidentTimer.ticksLeft = static_cast<std::int64_t>(minutes * TICKS_PER_MINUTE);
}
