#pragma once

#include "game/core/records/PenData.h"
#include "game/events/incidents/Incident.h"

class AnimalEntity;

/// Some animals of one pen hide in other pens until the player has tapped each. Only the view moves them: their pen's
/// record keeps its count.
class MissingAnimalIncident final : public Incident {
public:
    MissingAnimalIncident();

    bool Start() override;
    PenMishap GetMishap(const PenData* pen) const override;

    void ShowCardPopup() const;
    /// Sends home a stray that hides in that pen. The last one ends the incident.
    void HandleRescue(AnimalEntity* stray, const PenData* hidingPen);

    Ref<PenData> startPen;
    /// For each stray that is still hiding, the pen that it is in.
    std::vector<Ref<PenData>> endPens;
    /// How many were meant to escape. One that found no hiding place stayed at home.
    int totalMissing = 0;

private:
    void ShowRewardPopup() const;
};
