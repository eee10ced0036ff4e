#pragma once

#include "game/core/quests/Quest.h"
#include "game/core/save/ManageableData.h"

#include <vector>

class Ledger;

/// The open space quests, and the animals that wait for them in the Space Pen. It is loaded after the park's pens.
class QuestManager final : public ManageableData {
public:
    /// A kind that quests may ask for: one whose pen has been full, or of which one has been freed.
    struct HeldKind {
        AnimalData* animal;
        int count = 0;
    };

    QuestManager();

    void InitDefault() override;
    void InitOnTimeRewind() override;
    void InitWithJSON(const Json& json) override;
    Json GetJSON() const override;

    /// Once a frame: now and then adds a quest.
    void Update();
    void AddQuest();
    /// For developers: fills the list without the wait.
    void MaxQuestsInstantly();
    /// Whether the quest is open and all of its animals are held.
    bool CanCompleteQuest(const Quest* quest) const;
    /// Sends the animals off and pays the reward. Does nothing unless `CanCompleteQuest`.
    void CompleteQuest(Quest* quest);

    /// Makes a kind questable, unless it comes from space. Enough kinds switch quests on.
    void AddPotentialAnimal(AnimalData* animal);
    bool CheckAnimalQuestable(const AnimalData* animal) const;
    /// False when the kind is not questable or the Space Pen has no room for more of it.
    bool HoldAnimal(const AnimalData* animal);
    int GetHeldCount(const AnimalData* animal) const;
    int GetHeldAnimalCount() const;
    /// One entry for each held animal, but no more of a kind than the Space Pen can show.
    std::vector<AnimalData*> GetHeldAnimalDataList() const;

    /// In the order in which they became questable.
    std::vector<HeldKind> heldAnimals;
    std::vector<Ref<Quest>> quests;
    bool canQuest = false;
    /// Seconds of frame time; not saved.
    float timeUntilAddQuest;

private:
    void FindQuestableKinds(const Ledger& savedCounts);
    bool HasEnoughKinds() const;
    const QuestOwner* DrawOwner() const;
};
