/*
 * Loads and saves the shop's pack lists and its starter and piggy offers. One table ties the save
 * key of a list to its member and its defaults, and both directions loop over it. Default numbers
 * stand in for missing keys, so `InitDefault` is a load from an empty object.
 */
#include "game/core/records/StoreData.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/core/save/SaveText.h"

#include <fmt/format.h>

namespace {

struct PackList {
    const char* key;
    std::vector<int> StoreData::*values;
    // Its length is the least that a loaded list can have, so a pack's index stays valid however
    // short the saved list is.
    std::vector<int> defaults;
};

const PackList PACK_LISTS[] = {
    {"storeGlimValues", &StoreData::storeGlimValues, {10, 125, 300, 600}},
    {"storeCoinsValues", &StoreData::storeCoinsValues, {1'000'000, 250'000, 500'000}},
    {"storeSpaceCoinsValues", &StoreData::storeSpaceCoinsValues, {1000}},
    {"storeGlimSales", &StoreData::storeGlimSales, {0, 0, 0, 0}},
    {"storeCoinsSales", &StoreData::storeCoinsSales, {0, 0, 0}},
    {"storeSpaceCoinsSales", &StoreData::storeSpaceCoinsSales, {0}},
};

/// Entries that the saved list lacks keep their defaults.
std::vector<int> ReadList(const Json& json, const PackList& list) {
    const std::string text = GetString(json, list.key);
    // The pieces are views into `text`, which must outlive them. An empty text has to give no
    // pieces, as a single empty one would replace the first default.
    const auto pieces = text.empty() ? std::vector<std::string_view>() : Split(text, ',');
    std::vector<int> values = list.defaults;
    // Saved glim values of "5,7" load as 5, 7, 300, 600. A longer saved list keeps its extra
    // entries.
    values.resize(std::max(values.size(), pieces.size()));
    // A piece that is not a number becomes 0 and not its default: "5,x" gives 5, 0, 300, 600.
    std::ranges::transform(pieces, values.begin(), [](auto piece) { return ParseNumber<int>(piece).value_or(0); });
    return values;
}

} // namespace

void StoreData::InitDefault() {
    InitWithJSON(Json::object());
}

void StoreData::InitWithJSON(const Json& json) {
    for (const PackList& list : PACK_LISTS)
        this->*list.values = ReadList(json, list);
    starter_glim = GetInt(json, "starter_glim", 200);
    starter_coins = GetInt(json, "starter_coins", 100'000);
    starter_sale = SaveText::GetFlag(json, "starter_sale");
    piggy_base = GetInt(json, "piggy_base", 300);
    piggy_increment = GetInt(json, "piggy_increment", 100);
    piggy_glimPerAnimal = GetInt(json, "piggy_glimPerAnimal", 5);
    piggy_max = GetInt(json, "piggy_max", 999);
    piggy_sale = SaveText::GetFlag(json, "piggy_sale");
}

Json StoreData::GetJSON() const {
    Json json;
    for (const PackList& list : PACK_LISTS)
        json[list.key] = fmt::format("{}", fmt::join(this->*list.values, ","));
    json["starter_glim"] = starter_glim;
    json["starter_coins"] = starter_coins;
    json["starter_sale"] = SaveText::Flag(starter_sale);
    json["piggy_base"] = piggy_base;
    json["piggy_increment"] = piggy_increment;
    json["piggy_glimPerAnimal"] = piggy_glimPerAnimal;
    json["piggy_max"] = piggy_max;
    json["piggy_sale"] = SaveText::Flag(piggy_sale);
    return json;
}
