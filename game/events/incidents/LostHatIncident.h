#pragma once

#include "game/core/records/PenData.h"
#include "game/events/incidents/Incident.h"

class AnimalEntity;

/// An animal wears a visitor's hat. Whoever finds it may return it for coins, or buy it for that pen.
class LostHatIncident final : public Incident {
public:
    static constexpr int BUY_GLIM = 1;

    LostHatIncident();

    bool Start() override;
    PenMishap GetMishap(const PenData* pen) const override;

    void ShowCardPopup() const;
    /// Ends the incident, and leaves the choice to a `LostHatPopup`.
    void HandleHatFound(AnimalEntity* wearer);

    Ref<PenData> targetPen;
    const HatData* hatData = nullptr;
    /// Of the visitor.
    bool isMale = false;
    int rewardCoins = 0;
};
