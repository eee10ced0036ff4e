#pragma once

#include "framework/qv/QVRect.h"
#include "game/park/entities/VisitorEntity.h"

#include <functional>
#include <span>
#include <string>

/// The visitors that one lot asks for.
struct VisitorGroup {
    VisitorGroup() = default;
    /// An empty park gets the requested count, a full one twice as many.
    VisitorGroup(QVRect rect, int requestedCount);

    /// Where they appear, in the visitor area.
    QVRect rect;
    int count = 0;
};

/// The park's visitors: how many there are, what they say and when they tip.
class Crowd {
public:
    /// The lot in front of which a visitor is to speak.
    struct Venue {
        int lotIndex = 0;
        bool isPenAsleep = false;
        /// False while the park is closing, when a coin could no longer be collected.
        bool canTakeTips = true;
        std::function<std::string()> getSaying;
    };

    explicit Crowd(EntityArea* visitorArea);

    /// Makes up the whole park's shortfall of visitors, on this group's ground.
    void AddVisitorGroup(const VisitorGroup& group);
    /// Lowers the demand and sends nobody home.
    void RemoveVisitorGroup(const VisitorGroup& group) { _totalVisitorsNeeded -= group.count; }
    /// Removes those at `removeX` and beyond it on one side.
    void RemoveVisitors(float removeX, bool shouldRemoveOnLeft);
    /// Removes every visitor and forgets the demand.
    void Clear();

    /// Counts down one frame. When it says so, call `Speak` for the lot in view, if there is one.
    bool CountDownToBubble();
    /// Has a visitor on the lot's front half say a line, or thank and tip.
    void Speak(const Venue& venue);

    /// Throws a coin to a free spot just in front of the visitor, if there is one.
    void CreateTip(const VisitorEntity& visitor);
    void CollectAllTips();

    std::span<const Ref<VisitorEntity>> visitors() const { return _visitors; }
    int totalVisitorsNeeded() const { return _totalVisitorsNeeded; }

private:
    VisitorEntity* PickSpeaker(float lotLeft) const;

    Ref<EntityArea> _area;
    std::vector<Ref<VisitorEntity>> _visitors;
    int _totalVisitorsNeeded = 0;
    float _timeUntilNextBubble;
};
