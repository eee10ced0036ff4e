/*
 * Ties a card to one incident, so that it equals other cards for that incident and lapses when the
 * incident is no longer current.
 */
#pragma once

#include "game/events/cards/Card.h"

/// Announces an incident, for as long as that is running.
template <typename Kind>
class IncidentCard : public Card {
public:
    IncidentCard(Kind* incident, std::string_view bgPath) : Card(CardType::Incident, bgPath), incident(incident) {}

    bool CheckEqual(const Card* other) const override {
        const auto* twin = dynamic_cast<const IncidentCard*>(other);
        return twin && twin->incident == incident;
    }
    bool IsValid() const override { return incident->IsCurrent(); }

    // Keeps the incident alive for IsValid after the manager drops it.
    const Ref<Kind> incident;
};
