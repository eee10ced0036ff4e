/*
 * Fills an area with visitors and has one of them speak from time to time. Each group raises the
 * total needed, and visitors are spawned at free points until it is met. CountDownToBubble tells
 * the caller when a bubble is due; Speak then picks a speaker and a saying, and may throw a coin.
 * The random searches stop after a fixed number of tries, so a crowded area yields fewer visitors
 * or no coin instead of an endless loop.
 */
#include "game/park/crowd/Crowd.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVRandom.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/core/ConfigSayings.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/crowd/MooBubble.h"
#include "game/park/crowd/Tipper.h"
#include "game/park/entities/Cadence.h"
#include "game/park/entities/EntityArea.h"
#include "game/park/entities/TipCoinEntity.h"
#include "game/ui/popups/PopupManager.h"

namespace {

constexpr int PLACING_TRIES = 1000;
constexpr int SPEAKER_TRIES = 25;
/// So much of a lot's left side is not in view.
constexpr float SPEAKER_MARGIN = 15;

float DrawTimeBetweenBubbles() {
    return QVRandom::Range(Config::TIME_BETWEEN_VISITOR_TIPS_MIN, Config::TIME_BETWEEN_VISITOR_TIPS_MAX);
}

} // namespace

// Scales the request by how full the park is, from once for no animals to twice for the maximum. A
// request of 5 in a half full park gives 1.5 * 5 = 7.5, cut to 7.
VisitorGroup::VisitorGroup(QVRect rect, int requestedCount) : rect(rect) {
    const float fill = static_cast<float>(Core::vivarData->GetVivarAnimalCount()) /
                       static_cast<float>(Core::vivarData->GetMaxPossibleAnimalsInVivar());
    count = static_cast<int>((fill + 1) * static_cast<float>(requestedCount));
}

Crowd::Crowd(EntityArea* visitorArea) : _area(visitorArea), _timeUntilNextBubble(DrawTimeBetweenBubbles()) {}

void Crowd::AddVisitorGroup(const VisitorGroup& group) {
    // The total spans all groups, so a shortfall is made up in the next group's rectangle: if 6 of
    // 8 were placed and a group of 5 follows, the loop aims at 13 and tries to add 7.
    _totalVisitorsNeeded += group.count;
    for (int i = 0; i < PLACING_TRIES && std::ssize(_visitors) < _totalVisitorsNeeded; i++) {
        if (const auto spot = _area->FindFreePoint(group.rect, 1))
            _visitors.emplace_back(_area->Spawn<VisitorEntity>(_area, spot->x, spot->y));
    }
}

void Crowd::RemoveVisitors(float removeX, bool shouldRemoveOnLeft) {
    for (VisitorEntity* visitor : _visitors) {
        if (shouldRemoveOnLeft ? visitor->x <= removeX : visitor->x >= removeX)
            _area->RemoveEntity(visitor);
    }
    // Erased in a second pass, because erasing inside the loop would invalidate its iterators.
    std::erase_if(_visitors, [](const VisitorEntity* visitor) { return !visitor->isAdded(); });
}

void Crowd::Clear() {
    for (VisitorEntity* visitor : std::exchange(_visitors, {}))
        _area->RemoveEntity(visitor);
    _totalVisitorsNeeded = 0;
}

bool Crowd::CountDownToBubble() {
    _timeUntilNextBubble -= DeltaTime();
    if (_timeUntilNextBubble > 0)
        return false;
    _timeUntilNextBubble = DrawTimeBetweenBubbles();
    return true;
}

void Crowd::Speak(const Venue& venue) {
    const float lotLeft = Config::LOT_WIDTH * static_cast<float>(venue.lotIndex);
    VisitorEntity* speaker = PickSpeaker(lotLeft);
    if (!speaker)
        return;

    const bool isOnRight = speaker->x < lotLeft + SPEAKER_MARGIN + Config::LOT_WIDTH / 2;
    const char* ending = Core::accountant->IsGroova() ? "!!" : "";
    // A sleeping pen is checked first, so its lot gives no tips, and its sayings go without the
    // groova ending.
    if (venue.isPenAsleep) {
        MooBubble::Show(speaker, isOnRight, Config::SLEEPING_VISITOR_SAYINGS.GetRandomItem(), MooBubbleType::Visitor);
    } else if (Tutor::CanGiveTips() && Core::tipper->GetRandomIsTip() && venue.canTakeTips &&
               !Core::popupManager->GetIsRewindBlockerActive()) {
        MooBubble::Show(speaker, isOnRight, Config::TIP_VISITOR_SAYINGS.GetRandomItem() + ending, MooBubbleType::Tip);
        CreateTip(*speaker);
    } else {
        MooBubble::Show(speaker, isOnRight, venue.getSaying() + ending, MooBubbleType::Visitor);
    }
}

// Draws at random instead of searching the whole list, so it can return null although a suitable
// visitor exists. Speak then stays silent until the next countdown ends.
VisitorEntity* Crowd::PickSpeaker(float lotLeft) const {
    for (int i = 0; i < SPEAKER_TRIES; i++) {
        VisitorEntity* visitor = QVRandom::GetRandomItem(_visitors);
        if (visitor && visitor->x > lotLeft + SPEAKER_MARGIN && visitor->x < lotLeft + Config::LOT_WIDTH &&
            visitor->y < Config::LOT_HEIGHT / 2)
            return visitor;
    }
    return nullptr;
}

void Crowd::CreateTip(const VisitorEntity& visitor) {
    for (int i = 0; i < PLACING_TRIES; i++) {
        const float distance = QVRandom::Range(1.0f, 20.0f);
        // The angle lies between PI and 2 * PI, where the sine is not positive, so the coin never
        // lands higher than the visitor. From (100, 40), an angle of 1.5 * PI and a distance of 10
        // lead to (100, 30).
        const float angle = QVMath::PI + QVRandom::Float(QVMath::PI);
        const Vector2 target = visitor.GetPosition() + Vector2{std::cos(angle), std::sin(angle)} * distance;
        if (!_area->CheckPointHit(target.x, target.y)) {
            FXPlayer::Tip_Throw();
            _area->Spawn<TipCoinEntity>(Core::tipper->GetRandomCoinType(), _area, visitor.x, visitor.y, target.x,
                                        target.y);
            return;
        }
    }
}

void Crowd::CollectAllTips() {
    // Works on a copy, so that the loop holds even if collecting a tip changes the area's own
    // list. The references keep the entities alive meanwhile.
    const std::vector<Ref<Entity>> entities(_area->entities().begin(), _area->entities().end());
    for (Entity* entity : entities) {
        if (auto* tip = dynamic_cast<TipCoinEntity*>(entity))
            tip->Collect();
    }
}
