/*
 * Keeps the open quests together with a count of held animals for each kind that quests may ask
 * for. AddPotentialAnimal lets kinds in, HoldAnimal raises their counts, and CompleteQuest takes
 * the counts down again and pays the reward. Update runs a countdown and draws a new quest from
 * the listed kinds while the list has room. Loading rebuilds the kinds from the park's pens, so
 * the pens must be in place before InitWithJSON.
 */
#include "game/core/quests/QuestManager.h"

#include "framework/qv/QVListExtensions.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Bulletin.h"
#include "game/core/Config.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/economy/Accountant.h"
#include "game/core/quests/QuestGenerator.h"
#include "game/core/records/VivarData.h"
#include "game/core/save/Ledger.h"
#include "platform/FrameClock.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float SHORTEST_WAIT = 5;
constexpr float LONGEST_FIRST_WAIT = 10;
constexpr float LONGEST_WAIT = 60;
constexpr float WAIT_AFTER_ENABLING = 1;
// Bounds the search in DrawOwner, which could otherwise run forever once each owner has an open
// quest.
constexpr int MAX_OWNER_DRAWS = 100;

// Takes the list as `auto&` so that const and non-const callers share it. The pointer leads into
// the vector, so it must not be kept across a push_back or a clear.
auto* FindKind(auto& heldAnimals, const AnimalData* animal) {
    const auto found = std::ranges::find(heldAnimals, animal, &QuestManager::HeldKind::animal);
    return found == heldAnimals.end() ? nullptr : &*found;
}

} // namespace

QuestManager::QuestManager()
    : ManageableData("QuestManager"), timeUntilAddQuest(QVRandom::Range(SHORTEST_WAIT, LONGEST_FIRST_WAIT)) {}

void QuestManager::InitDefault() {
    InitWithJSON(Json::object());
}

// The kinds go too, so quests stay off until AddPotentialAnimal has gathered enough of them again.
void QuestManager::InitOnTimeRewind() {
    heldAnimals.clear();
    quests.clear();
    canQuest = false;
}

void QuestManager::InitWithJSON(const Json& json) {
    FindQuestableKinds(Ledger::Parse(GetString(json, "heldAnimals")));
    quests.clear();
    for (const Json& saved : GetList(json, "quests")) {
        // A saved quest that fails to load is dropped, and the others are kept.
        if (auto* quest = Make<Quest>(); quest->InitWithJson(saved))
            quests.push_back(quest);
    }
    // Questing that was on when the park was saved stays on, even if fewer kinds qualify now.
    canQuest = HasEnoughKinds() || GetInt(json, "canQuest") == 1;
}

Json QuestManager::GetJSON() const {
    // Each kind is held once.
    std::string counts;
    for (const auto& [animal, count] : heldAnimals)
        Ledger::AppendEntry(counts, animal->slug, count);
    Json savedQuests = Json::array();
    for (const Quest* quest : quests)
        savedQuests.push_back(quest->GetJson());
    return {{"heldAnimals", std::move(counts)}, {"quests", std::move(savedQuests)}, {"canQuest", canQuest ? "1" : "0"}};
}

// Walks the pens rather than the saved counts, so a saved kind that no longer has a pen is left
// out.
void QuestManager::FindQuestableKinds(const Ledger& savedCounts) {
    heldAnimals.clear();
    for (const PenData* pen : GameState::vivarData->penDatas) {
        AnimalData* animal = pen->animalData;
        if (animal->region->isSpaceRegion)
            continue;
        // Any one of the three signs is enough. A kind without a saved count starts at 0, and a
        // negative count is raised to 0.
        if (savedCounts.Contains(animal->slug) || pen->count == Config::MAX_ANIMALS_PER_PEN ||
            animal->GetFreedCount() > 0)
            heldAnimals.push_back({animal, std::max(0, savedCounts.Get(animal->slug))});
    }
}

bool QuestManager::HasEnoughKinds() const {
    return std::ssize(heldAnimals) >= Config::MAXED_PENS_NEEDED_TO_ENABLE_QUESTING;
}

void QuestManager::Update() {
    timeUntilAddQuest -= platform::FrameClock::Get().deltaTime();
    if (timeUntilAddQuest > 0)
        return;
    // The wait is drawn anew even when no quest can be added, so a full list is looked at again
    // only after another 5 to 60 seconds.
    timeUntilAddQuest = QVRandom::Range(SHORTEST_WAIT, LONGEST_WAIT);
    if (canQuest && std::ssize(quests) < Config::QUEST_COUNT) {
        AddQuest();
        GameState::bulletin->SignalQuestsChanged.Raise();
    }
}

// Raises no signal itself: the caller does so once it has added all it wants.
void QuestManager::AddQuest() {
    // GenerateQuest must not be given an empty list.
    if (heldAnimals.empty())
        return;
    std::vector<AnimalData*> candidates;
    for (const HeldKind& kind : heldAnimals)
        candidates.push_back(kind.animal);
    Quest* quest = GenerateQuest(candidates);
    quest->owner = DrawOwner();
    quests.push_back(quest);
}

void QuestManager::MaxQuestsInstantly() {
    // Counts attempts, not the growing list, so the loop ends even when AddQuest adds nothing.
    for (auto count = std::ssize(quests); count < Config::QUEST_COUNT; count++)
        AddQuest();
    GameState::bulletin->SignalQuestsChanged.Raise();
}

const QuestOwner* QuestManager::DrawOwner() const {
    const auto owners = QuestOwner::All();
    for (int draws = 1;; draws++) {
        const QuestOwner* owner = &owners[QVRandom::Int(static_cast<int>(owners.size()))];
        const bool isTaken = std::ranges::any_of(quests, [&](const Quest* quest) { return quest->owner == owner; });
        // The 100th draw is accepted even if its owner already has a quest, so two quests may
        // share an owner.
        if (!isTaken || draws == MAX_OWNER_DRAWS)
            return owner;
    }
}

bool QuestManager::CanCompleteQuest(const Quest* quest) const {
    // A kind may be needed more than once. For needs of A, A and B, two of A and one of B must be
    // held.
    return Contains(quests, quest) && std::ranges::all_of(quest->neededAnimals, [&](const AnimalData* animal) {
               return GetHeldCount(animal) >= std::ranges::count(quest->neededAnimals, animal);
           });
}

void QuestManager::CompleteQuest(Quest* quest) {
    if (!CanCompleteQuest(quest))
        return;
    RemoveItem(quests, quest); // It lives on to the end of the frame.
    // Takes one animal for each entry, so a kind listed twice loses two. The check above has found
    // each kind with enough animals, so FindKind is not null here and no count falls below 0.
    for (const AnimalData* animal : quest->neededAnimals)
        FindKind(heldAnimals, animal)->count--;
    GameState::accountant->ModifySpaceCoins(quest->rewardSpaceCoins, "Quest");
    // Signals come last, so that listeners see the quest gone, the animals taken and the coins
    // paid.
    GameState::bulletin->SignalQuestCompleted.Raise();
    GameState::bulletin->SignalQuestsChanged.Raise();
}

void QuestManager::AddPotentialAnimal(AnimalData* animal) {
    if (animal->region->isSpaceRegion)
        return;
    if (!CheckAnimalQuestable(animal))
        heldAnimals.push_back({animal});
    // Runs only at the moment questing switches on, and replaces whatever wait was left with one
    // second.
    if (!canQuest && HasEnoughKinds()) {
        canQuest = true;
        timeUntilAddQuest = WAIT_AFTER_ENABLING;
    }
}

bool QuestManager::CheckAnimalQuestable(const AnimalData* animal) const {
    return FindKind(heldAnimals, animal) != nullptr;
}

bool QuestManager::HoldAnimal(const AnimalData* animal) {
    HeldKind* kind = FindKind(heldAnimals, animal);
    if (!kind || kind->count >= Config::MAX_HELD_ANIMALS)
        return false;
    kind->count++;
    return true;
}

int QuestManager::GetHeldCount(const AnimalData* animal) const {
    const HeldKind* kind = FindKind(heldAnimals, animal);
    return kind ? kind->count : 0;
}

int QuestManager::GetHeldAnimalCount() const {
    int total = 0;
    // Saturating, so that large counts stop at the limit of int instead of overflowing.
    for (const HeldKind& kind : heldAnimals)
        total = SaturatingAdd(total, kind.count);
    return total;
}

std::vector<AnimalData*> QuestManager::GetHeldAnimalDataList() const {
    std::vector<AnimalData*> list;
    for (const auto& [animal, count] : heldAnimals)
        list.insert(list.end(), std::min(count, Config::MAX_ANIMALS_VISUALLY_IN_HOLDING_PEN), animal);
    return list;
}
