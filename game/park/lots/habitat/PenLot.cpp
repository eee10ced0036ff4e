/*
 * Builds a habitat from its pen's record and keeps its animals, hats, mode and speech up to date.
 * The constructor puts down the ground and fixed things first, then searches the remaining space
 * for animals, and for the toy after them. _animals is the shared state: spawning adds to it, hats
 * and the ball are handed out through it, and each update drops those that have left before one is
 * picked to speak.
 */
#include "game/park/lots/habitat/PenLot.h"

#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/items/ItemData.h"
#include "game/core/ConfigSayings.h"
#include "game/core/scenery/SceneryData.h"
#include "game/park/VivarSection.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/PenBall.h"
#include "game/ui/widgets/GoToColor.h"

using namespace Config;

namespace {

constexpr int TRIES_FOR_THE_HERD = 999;
constexpr int TRIES_FOR_ONE = 99;
constexpr float HERD_PADDING = 10;
/// An animal that the player has to find is kept clear of the walls.
constexpr float MARKED_PADDING = 25;
constexpr float TOY_PADDING = 20;
/// A smaller herd speaks half as often.
constexpr std::size_t LEAST_CHATTY_HERD = 5;

// Insets the lot by the padding on all sides and by one more tile height at the top and bottom.
QVRect Interior(float padding) {
    const float paddingY = padding + TILE_HEIGHT;
    return {padding, paddingY, LOT_WIDTH - 2 * padding, LOT_HEIGHT - 2 * paddingY};
}

/// One line for each kind of thing that the pen has been given: hats, decorations, a toy.
std::vector<std::string> GetRemarksOnBelongings(const PenData& pen) {
    std::vector<std::string> remarks;
    const auto remarkOn = [&](const auto* item, const SayingPool& formats) {
        if (item)
            remarks.push_back(fmt::format(fmt::runtime(formats.GetRandomItem()), item->title));
    };
    remarkOn(QVRandom::GetRandomItem(pen.hatSet.GetHatDataList()), PEN_COMMON_VISITOR_HAT_SAYINGS);
    remarkOn(pen.decorSet.GetRandomItem(), PEN_COMMON_VISITOR_DECOR_SAYINGS);
    remarkOn(pen.toy, PEN_COMMON_VISITOR_TOY_SAYINGS);
    return remarks;
}

} // namespace

PenLot::PenLot(PenData* penData, int index, const PenMishap& mishap) : EnclosedLot(index), penData(penData) {
    const SceneryLotData& layout = Core::sceneryData->GetLayoutForPen(penData, LOT_COLS, LOT_ROWS - WALKWAY_ROWS);
    AddGround(layout);
    AddWalls();

    std::vector<QVRect> taken;
    AddTrophy(taken);
    AddDecorations(taken);
    AddObstacles(layout, taken);

    CreateAnimals(mishap);
    // Follows CreateAnimals because the ball is handed to the animals that already exist.
    CreateToy();

    AddWalkwayFurniture();
    const float fill = static_cast<float>(penData->count) / MAX_ANIMALS_PER_PEN;
    // The crowd grows with the herd: 3 visitors for an empty pen, 7 for a half full one and 11 for
    // a full one.
    AddVisitors({0, 0, LOT_WIDTH, WALKWAY_HEIGHT}, static_cast<int>(fill * 8) + 3);
}

// Strays go in first, while there is most room. The rest of the herd is the pen's count less those
// missing, and it may come out smaller if the tries run out.
void PenLot::CreateAnimals(const PenMishap& mishap) {
    for (const AnimalData* stray : mishap.strays)
        AddAnimal(stray, MARKED_PADDING)->MarkMissing(penData);

    const HatData* lostHat = mishap.lostHat;
    int unplaced = penData->count - mishap.missingCount;
    for (int i = 0; i < TRIES_FOR_THE_HERD && unplaced > 0; i++) {
        // While the lost hat is still to be given out, the wider padding applies, so its wearer
        // stands clear of the walls. Later animals use the narrower one.
        const auto spot = entityArea->FindFreePoint(Interior(lostHat ? MARKED_PADDING : HERD_PADDING), 1);
        if (!spot)
            continue;
        AnimalEntity* animal = SpawnAnimal(penData->animalData, *spot);
        unplaced--;
        if (lostHat) {
            // The exchange clears lostHat, so just the first animal placed wears it.
            animal->SetHat(std::exchange(lostHat, nullptr));
            animal->MarkLostHat();
        }
    }
    UpdateHats();
}

// Always yields an animal. If no free point turns up, it takes a random one inside the padding,
// even if something stands there, because a stray that the player must find cannot be left out.
AnimalEntity* PenLot::AddAnimal(const AnimalData* animalData, float padding) {
    const QVRect interior = Interior(padding);
    if (const auto spot = entityArea->FindFreePoint(interior, TRIES_FOR_ONE - 1))
        return SpawnAnimal(animalData, *spot);
    return SpawnAnimal(animalData, {QVRandom::Range(interior.x, interior.x + interior.width),
                                    QVRandom::Range(interior.y, interior.y + interior.height)});
}

AnimalEntity* PenLot::SpawnAnimal(const AnimalData* animalData, Vector2 position) {
    return _animals.emplace_back(entityArea->Spawn<AnimalEntity>(animalData, entityArea, position.x, position.y));
}

void PenLot::CreateToy() {
    if (!penData->toy)
        return;
    // Without a free spot the pen goes without its ball, and the animals' ball is left unset.
    if (const auto spot = entityArea->FindFreePoint(Interior(TOY_PADDING), TRIES_FOR_ONE)) {
        auto* ball = entityArea->Spawn<PenBall>(penData->toy, entityArea, spot->x, spot->y);
        for (AnimalEntity* animal : _animals)
            animal->ball = ball;
    }
}

// Deals hats from the end of the list, so when animals are fewer than hats, the earliest entries
// go unworn. Hats A, B and C among four animals give C, B, A and none. Missing animals and the
// wearer of the lost hat are passed over and use up no hat.
void PenLot::UpdateHats() {
    const std::vector<const HatData*> hats = penData->hatSet.GetHatDataList();
    auto nextHat = hats.rbegin();
    for (AnimalEntity* animal : _animals) {
        if (!animal->isMissing() && !animal->isWearingLostHat())
            animal->SetHat(nextHat == hats.rend() ? nullptr : *nextHat++);
    }
}

// Decorations are placed while a lot is being built, so a change goes through a refresh of the
// park. Without a park nothing happens.
void PenLot::UpdateDecor() {
    if (VivarSection* park = VivarSection::instance)
        park->Refresh();
}

// A party in the lot takes precedence over the mode in the pen's record.
PenMode PenLot::penMode() const {
    return isGroovaing() ? PenMode::Groovaing : penData->penMode();
}

void PenLot::HandleUpdate() {
    if (_shownMode != penMode())
        UpdateMode(PEN_MODE_TRANSITION_DURATION);

    // A stray that has been found leaves the pen, and has no more to say here.
    std::erase_if(_animals, [](const AnimalEntity* animal) { return !animal->isAdded(); });
    // The test for an empty herd comes first, so the countdown rests while nobody is there and the
    // pick below has something to choose from.
    if (_animals.empty() || !CountDownToBubble(_animals.size() < LEAST_CHATTY_HERD ? 0.5f : 1))
        return;
    AnimalEntity* speaker = QVRandom::GetRandomItem(_animals);
    Say(speaker, (IsPenAsleep() ? SLEEPING_ANIMAL_SAYINGS : penData->animalData->sayings).GetRandomItem());
}

void PenLot::UpdateMode(float duration) {
    // Recorded first, so that HandleUpdate does not start the same transition again on the next
    // frame.
    _shownMode = penMode();
    EnclosedLot::UpdateMode(duration);
    // Night falls on the pen alone, not on the visitors' side.
    if (IsPenAsleep()) {
        GoToColor(_walkway, duration, Color::white);
        GoToColor(_fence, duration, Color::white);
    }
}

// Small talk takes 20 percent of sayings. Of the other 80, a fifth, or 16 percent, remark on
// belongings, and 64 percent are about the animal. A pen without belongings falls through to the
// animal, which then gets the full 80.
std::string PenLot::GetVisitorSaying() const {
    constexpr float CHANCE_OF_SMALL_TALK = 0.2f;
    constexpr float CHANCE_OF_REMARK = 0.2f;
    if (QVRandom::Bool(CHANCE_OF_SMALL_TALK))
        return (isGroovaing() ? PEN_COMMON_VISITOR_GROOVA_SAYINGS : PEN_COMMON_VISITOR_SAYINGS).GetRandomItem();
    if (QVRandom::Bool(CHANCE_OF_REMARK)) {
        if (const auto remarks = GetRemarksOnBelongings(*penData); !remarks.empty())
            return ToUpper(QVRandom::GetRandomItem(remarks));
    }
    return ToUpper(penData->animalData->visitorSayings.GetRandomItem());
}
