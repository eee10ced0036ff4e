/*
 * Converts quests to and from JSON, where animals and owners are written as slugs and looked up
 * again on reading.
 */
#include "game/core/quests/Quest.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/GameState.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The first entry is both the fallback for unknown slugs and the owner of a new quest, so the
// order matters.
const QuestOwner OWNERS[] = {
    {"Moon", "Moon Animal Society"},
    {"Mercury", "Mercury Conservation Society"},
    {"Venus", "Venus Zoological Reserve"},
    {"Mars", "Mars Zoological Foundation"},
    {"Jupiter", "Jupiter Earth-creature Vivar"},
    {"Saturn", "Saturn Wildlife Reserve"},
    {"Uranus", "Uranus Creature Conservancy"},
    {"Neptune", "Neptune Natural Reserve"},
};

} // namespace

std::span<const QuestOwner> QuestOwner::All() {
    return OWNERS;
}

const QuestOwner* QuestOwner::WithSlug(std::string_view slug) {
    const QuestOwner* found = std::ranges::find(OWNERS, slug, &QuestOwner::slug);
    return found == std::end(OWNERS) ? std::begin(OWNERS) : found;
}

// Fields are overwritten before the outcome is known: on false, reward and owner are already
// replaced and the animal list is empty.
bool Quest::InitWithJson(const Json& json) {
    rewardSpaceCoins = GetInt(json, "reward");
    owner = QuestOwner::WithSlug(GetString(json, "owner"));

    neededAnimals.clear();
    const std::string slugs = GetString(json, "animals");
    for (const std::string_view slug : Split(slugs, ',')) {
        if (AnimalData* animal = GameState::animalPedia->GetAnimalWithSlug(slug))
            neededAnimals.push_back(animal);
    }
    return !neededAnimals.empty();
}

// The reward is written as a string. An animal asked for twice appears twice, as in "cow,cow,pig",
// which keeps the number when read back.
Json Quest::GetJson() const {
    std::string slugs;
    for (const AnimalData* animal : neededAnimals)
        slugs += (slugs.empty() ? "" : ",") + animal->slug;
    return {{"reward", std::to_string(rewardSpaceCoins)}, {"owner", owner->slug}, {"animals", slugs}};
}
