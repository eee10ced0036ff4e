/*
 * Holds what the kinds of incident share: how they end, draw a pen and weigh rarity. An incident
 * keeps no running state of its own; it counts as running while the manager's currentIncident
 * points to it.
 */
#include "game/events/incidents/Incident.h"

#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/records/VivarData.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/habitat/PenLot.h"

void Incident::End() {
    // If an incident is answered late, while another runs, that other one carries on.
    if (IsCurrent() || !Core::incidentManager->currentIncident)
        Core::incidentManager->Clear();
}

bool Incident::IsCurrent() const {
    return Core::incidentManager->currentIncident == this;
}

PenMishap Incident::GetMishap(const PenData*) const {
    return {};
}

PenData* Incident::DrawPen(int attempts, const std::function<bool(const PenData*)>& suits) {
    for (int i = 0; i < attempts; i++) {
        // The same pen can be drawn twice, so a suitable one may be missed. Empty entries use up
        // an attempt as well.
        PenData* pen = QVRandom::GetRandomItem(Core::vivarData->penDatas);
        if (pen && !pen->IsBuilding() && suits(pen))
            return pen;
    }
    return nullptr;
}

bool Incident::IsInView(const PenData* pen) {
    const VivarSection* park = VivarSection::instance;
    return park && park->GetLot<PenLot>(park->GetIndexOfPen(pen));
}

// Rarities are told apart by address. The caller sets the worth of a timeless animal: the happy
// event passes 2, the same as for a mythical one.
float Incident::GetRarityFactor(const AnimalData* animal, float timelessFactor) {
    if (animal->rarity == &AnimalRarity::Rare)
        return 1.5f;
    if (animal->rarity == &AnimalRarity::Mythical)
        return 2;
    return animal->rarity == &AnimalRarity::Timeless ? timelessFactor : 1;
}
