/*
 * Turns a gift string into a Gift and carries it out on the player's records. Parse looks up the
 * first field in a table that says whether a name and an amount follow, and Grant then picks the
 * function for the kind. Each of these changes the game's shared records and returns the text to
 * announce, or nothing when it gave nothing. A negative amount gets through Parse on purpose, and
 * the currency, animal and hat functions turn it into a small default.
 */
#include "game/services/gifts/Gift.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/Config.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/park/VivarSection.h"
#include "game/services/scores/LeaderboardManager.h"

namespace {

using Granted = std::optional<std::string>;

/// The fields that follow a kind's word, in this order.
struct Format {
    std::string_view word;
    Gift::Kind kind;
    bool hasName;
    bool hasAmount;
};

// Parse reads the fields by these flags: "coins:500" has only an amount, "toy:BasketBall" only a
// name and "hat:TopHat:2" both.
constexpr Format FORMATS[] = {
    {"coins", Gift::Kind::Coins, false, true},
    {"glim", Gift::Kind::Glim, false, true},
    {"spacecoins", Gift::Kind::SpaceCoins, false, true},
    {"animal", Gift::Kind::Animal, true, true},
    {"toy", Gift::Kind::Toy, true, false},
    {"hat", Gift::Kind::Hat, true, true},
    {"time", Gift::Kind::Time, false, true},
};

Granted GrantCurrency(void (Accountant::*modify)(int, std::string_view), int written, int defaultAmount,
                      std::string_view currency) {
    // "coins:-1" gives the default of 100 coins. Zero is not negative, so it stays zero.
    const int amount = written < 0 ? defaultAmount : written;
    (Core::accountant->*modify)(amount, "gift");
    return fmt::format("{} {}", amount, currency);
}

/// What does not fit into a pen that was there is freed; what does not fit into a new one is lost.
void AddAnimals(AnimalData* animal, int count) {
    const PenData* pen = Core::vivarData->GetPenForAnimal(animal);
    // With room for 3 and a count of 5, 3 are added and 2 are left over. The lower bound covers a
    // pen that already holds more than the maximum. The count must not be negative, since clamp
    // needs its bounds in order; GrantAnimals sees to that.
    const int numAdded = std::clamp(Config::MAX_ANIMALS_PER_PEN - (pen ? pen->count : 0), 0, count);
    for (int i = 0; i < numAdded; i++)
        Core::vivarData->AddAnimalToVivar(animal);
    if (pen && numAdded < count) {
        for (int i = numAdded; i < count; i++)
            animal->Free();
        // Sent once after the loop, with the total that includes all the animals just freed.
        LeaderboardManager::SubmitFreedAnimals(Core::vivarData->GetVivarFreedCount());
    }
    // There may be no park section at the moment, and then there is nothing to redraw.
    if (VivarSection* park = VivarSection::instance)
        park->Refresh();
}

Granted GrantAnimals(const Gift& gift) {
    // A negative amount skips the lookup, so it ends like an unknown name: with one sheep.
    AnimalData* named = gift.amount < 0 ? nullptr : Core::animalPedia->GetAnimalWithSlug(gift.name);
    AnimalData* animal = named ? named : Core::animalPedia->GetAnimalWithSlug("sheep");
    const int count = named ? gift.amount : 1;
    AddAnimals(animal, count);
    return fmt::format("{} {}", count, gift.amount > 1 ? animal->titlePlural : animal->title);
}

Granted GrantToy(const Gift& gift) {
    const ToyData* named = Core::toyManager->FindToyDataForName(gift.name);
    // An unknown name gives a basketball instead, and nothing is given only if that cannot be
    // found either.
    const ToyData* toy = named ? named : Core::toyManager->FindToyDataForName("BasketBall");
    if (!toy)
        return std::nullopt;
    Core::playerData->toySet.ModifyToyCount(toy, 1);
    return "1 " + toy->title;
}

Granted GrantHats(const Gift& gift) {
    // As with animals, a negative amount and an unknown name both lead to a single default hat:
    // "hat:TopHat:-1" gives one BaseballHat.
    const HatData* named = gift.amount < 0 ? nullptr : Core::hatter->FindHatForName(gift.name);
    const HatData* hat = named ? named : Core::hatter->FindHatForName("BaseballHat");
    if (!hat)
        return std::nullopt;
    const int count = named ? gift.amount : 1;
    Core::playerData->hatSet.ModifyHatCount(hat, count);
    return fmt::format("{} {}{}", count, hat->title, gift.amount > 1 ? "s" : "");
}

Granted GrantRewinds(int total) {
    // The amount is a total to reach, not a number to add. With 3 rewinds, "time:5" makes it 5,
    // not 8, and "time:2" gives nothing. The same gift granted twice therefore has no further
    // effect while the count stays at or above its total.
    if (total <= Core::statsData->numTimeRewinds)
        return std::nullopt;
    Core::statsData->numTimeRewinds = total;
    Core::Refresh();
    Core::RecalculateTimelessAnimalAvailability();
    return fmt::format("{} time rewind{}", total, total > 1 ? "s" : "");
}

} // namespace

std::optional<Gift> Gift::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ':');
    // Every kind needs at least one field after its word.
    if (fields.size() < 2)
        return std::nullopt;
    const Format* format = std::ranges::find(FORMATS, fields[0], &Format::word);
    if (format == std::end(FORMATS))
        return std::nullopt;

    Gift gift{format->kind, std::string(format->hasName ? fields[1] : "")};
    // A toy keeps the default amount of 1, and any further field is ignored.
    if (!format->hasAmount)
        return gift;
    // In "animal:sheep:3" the amount is field 2, behind the name; in "coins:500" it is field 1.
    const std::size_t amountField = format->hasName ? 2 : 1;
    const auto amount = amountField < fields.size() ? ParseNumber<int>(fields[amountField]) : std::nullopt;
    if (!amount || (gift.kind == Kind::Animal && *amount > MAX_ANIMALS))
        return std::nullopt;
    gift.amount = *amount;
    return gift;
}

Granted Gift::Grant() const {
    switch (kind) {
    case Kind::Coins: return GrantCurrency(&Accountant::ModifyCoins, amount, 100, "coins");
    case Kind::Glim: return GrantCurrency(&Accountant::ModifyGlim, amount, 1, "glim");
    case Kind::SpaceCoins: return GrantCurrency(&Accountant::ModifySpaceCoins, amount, 10, "space coins");
    case Kind::Animal: return GrantAnimals(*this);
    case Kind::Toy: return GrantToy(*this);
    case Kind::Hat: return GrantHats(*this);
    case Kind::Time: return GrantRewinds(amount);
    }
    // Reached only if the kind holds a value outside the enumeration.
    return std::nullopt;
}
