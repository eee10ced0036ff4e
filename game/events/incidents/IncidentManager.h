#pragma once

#include "framework/qv/QVStockpile.h"
#include "game/events/incidents/Incident.h"

struct IncidentType;

/// Starts an incident after every few minutes of play, and holds the one that is running. The wait is saved, in
/// `PlayerData::incidentTimer`, and the economy counts it down.
class IncidentManager {
public:
    IncidentManager();

    /// The park calls it every frame.
    void Update();
    /// One attempt, with a kind drawn at random.
    bool StartIncident();
    /// Makes it the running incident, if it starts.
    bool Run(Incident* incident);
    /// Drops the running incident and begins a new wait.
    void Clear();
    static void ResetTimer();

    /// The running incident, if it is of that kind.
    template <typename Kind>
    Kind* GetCurrent() const {
        return dynamic_cast<Kind*>(currentIncident.get());
    }

    Ref<Incident> currentIncident;

private:
    static constexpr float SECONDS_BETWEEN_CHECKS = 15;

    QVStockpile<const IncidentType*> _types;
    float _secondsUntilCheckIncident = SECONDS_BETWEEN_CHECKS;
};
