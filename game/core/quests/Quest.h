#pragma once

#include "framework/core/Object.h"
#include "framework/qv/QVDictionaryExtensions.h"

#include <span>
#include <string>
#include <vector>

class AnimalData;

/// A planetary society that asks for animals.
struct QuestOwner {
    std::string slug;
    std::string title;

    static std::span<const QuestOwner> All();
    /// The first owner for an unknown slug.
    static const QuestOwner* WithSlug(std::string_view slug);
};

/// A request for animals of one region. It leaves the list when it is completed or the park is reloaded, so whoever
/// keeps one holds it by `Ref` or `Weak`.
class Quest final : public Object {
public:
    /// Unknown animals are left out; false when none remain.
    bool InitWithJson(const Json& json);
    Json GetJson() const;

    int rewardSpaceCoins = 0;
    const QuestOwner* owner = &QuestOwner::All().front();
    /// A kind stands here as often as it is asked for.
    std::vector<AnimalData*> neededAnimals;
};
