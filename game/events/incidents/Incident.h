#pragma once

#include "framework/core/Object.h"

#include <functional>

class AnimalData;
class PenData;
struct PenMishap;

/// Something that happens in the park, and that the player can act on for a reward. A kind's constructor makes all
/// its random choices. No incident is ever saved.
class Incident : public Object {
public:
    /// Posts the cards. False when the constructor found nothing suitable.
    virtual bool Start() { return false; }
    /// Begins a new wait, unless another incident is running by now.
    void End();
    bool IsCurrent() const;

    /// What it changes about the animals of a pen whose lot is being built.
    virtual PenMishap GetMishap(const PenData* pen) const;

protected:
    /// Draws pens until one is finished and suits. Null when the attempts run out.
    static PenData* DrawPen(int attempts, const std::function<bool(const PenData*)>& suits);
    /// Whether its habitat is live, where the player might see animals come and go.
    static bool IsInView(const PenData* pen);
    /// How much more than a common animal it is worth.
    static float GetRarityFactor(const AnimalData* animal, float timelessFactor);
};
