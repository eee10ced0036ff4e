/*
 * Holds the park's pens, loads and saves them, and changes their counts as animals come and go. A
 * change sets the count, recalculates the pen's level values and then goes through
 * `HandleCountChange`, which updates the reviews and tiers before it raises the signal. The
 * services in `GameState` must exist before the first change.
 */
#include "game/core/records/VivarData.h"

#include "game/catalogue/AnimalData.h"
#include "game/catalogue/Gardener.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/economy/TierManager.h"
#include "game/core/newspaper/Paperboy.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/save/SaveText.h"

namespace {

constexpr const char* PENS_KEY = "penDatas";

} // namespace

void VivarData::InitDefault() {
    penDatas.clear();
}

void VivarData::InitWithJSON(const Json& json) {
    penDatas.clear();
    for (const Json& savedPen : GetList(json, PENS_KEY)) {
        // An entry that yields no pen is skipped and the rest still load. The saved order is kept,
        // as only `StartPen` sorts.
        if (PenData* pen = PenData::CreateFromJSON(savedPen))
            penDatas.emplace_back(pen);
    }
}

Json VivarData::GetJSON() const {
    Json json;
    Json& pens = json[PENS_KEY] = Json::array();
    for (const PenData* pen : penDatas)
        pens.push_back(pen->GetJSON());
    return json;
}

void VivarData::WriteText(SaveText::Writer& out) const {
    out.Append("{");
    out.String(PENS_KEY);
    out.Append(":[");
    for (bool isFirst = true; const PenData* pen : penDatas) {
        // Writes a comma before each pen but the first.
        if (!std::exchange(isFirst, false))
            out.Append(",");
        pen->WriteText(out);
    }
    out.Append("]}");
}

// A missing list loads as a park without pens. One of another type is refused, so that
// `DataManager` turns to its fallbacks and does not load an empty park.
bool VivarData::CanLoad(const Json& json) const {
    return json.is_object() && (!json.contains(PENS_KEY) || json[PENS_KEY].is_array());
}

void VivarData::AddAnimalToVivar(AnimalData* animal, const AnimalHandler& handleAnimalAdded,
                                 const AnimalHandler& handlePenFull) {
    PenData* pen = GetPenForAnimal(animal);
    if (!pen)
        pen = StartPen(animal);

    if (pen->count < Config::MAX_ANIMALS_PER_PEN) {
        pen->count++;
        pen->CalculateLevelVars();
        if (handleAnimalAdded)
            handleAnimalAdded(animal);
        HandleCountChange(pen);
        // Reached only by the addition that fills the pen. A pen that has since lost animals can
        // be filled, and reported, again.
        if (pen->count == Config::MAX_ANIMALS_PER_PEN)
            GameState::questManager->AddPotentialAnimal(animal);
    } else if (handlePenFull) {
        handlePenFull(animal);
    }

    // This part runs for a full pen too, so the arrival signal can come with an unchanged total.
    // The toys flag is only set to true here: a later drop in the total does not lock them again.
    const int total = GetVivarAnimalCount();
    if (total >= Config::ANIMALS_NEEDED_TO_UNLOCK_TOYS)
        GameState::playerData->areToysUnlocked = true;
    GameState::bulletin->SignalAnimalArrived.Raise(total);
}

void VivarData::RemoveAnimalFromPen(PenData* penData, int numAnimalsToRemove) {
    // Removing 10 of 5 gives -5, which is raised to 1.
    penData->count = std::clamp(SaturatingSubtract(penData->count, numAnimalsToRemove), 1, Config::MAX_ANIMALS_PER_PEN);
    penData->CalculateLevelVars();
    HandleCountChange(penData);
}

PenData* VivarData::StartPen(AnimalData* animal) {
    PenData* pen = penDatas.emplace_back(Make<PenData>(animal));
    // Sorting moves the references and not the pens, so `pen` stays valid, while the reference
    // that `emplace_back` returned could now name another pen. The signal comes afterwards, so its
    // listeners find the list in order.
    std::ranges::stable_sort(penDatas, {}, [](const PenData* each) { return each->animalData->allIndex; });
    GameState::bulletin->SignalBuildStarted.Raise(pen);
    return pen;
}

void VivarData::HandleCountChange(const PenData* pen) {
    GameState::paperboy->UpdateReviewForRegion(pen->animalData->region);
    GameState::tierManager->UpdateTiers();
    GameState::bulletin->SignalAnimalCountChanged.Raise();
    GameState::gardener->HandleAnimalChange(pen->animalData);
}
