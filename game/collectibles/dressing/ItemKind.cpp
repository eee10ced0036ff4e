/*
 * Defines the two kinds of item that the dressing screens and stores can handle, each as a table
 * of texts, panel types and functions. Shared code holds items as StoreItemData pointers, and each
 * kind's functions cast them back to its own type.
 */
#include "game/collectibles/dressing/ItemKind.h"

#include "game/app/Core.h"
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/records/PlayerData.h"

namespace {

using Item = const StoreItemData*;

// The cast is unchecked, so an item must go to the functions of its own kind. Null stays null.
const HatData* AsHat(Item item) {
    return static_cast<const HatData*>(item);
}

const DecorData* AsDecor(Item item) {
    return static_cast<const DecorData*>(item);
}

std::vector<Item> AsItems(const auto& items) {
    return {items.begin(), items.end()};
}

} // namespace

// The lambdas read Core when they are called, not when this table is initialised, so its pointers
// may be set later.
const ItemKind ItemKind::Hats{
    .noun = "Hats",
    .stripCaption = "AVAILABLE HATS (DRAG TO ANIMAL)",
    .storeTitle = "Buy some hats!",
    .purchaseStat = "BuyStoreHat",
    .configPanel = PanelType::HatConfig,
    .storePanel = PanelType::HatStore,
    .GetBuyable = [] { return AsItems(Core::hatter->buyableHatDatas); },
    .GetElement = [](Item item) { return AsHat(item)->smallElement(); },
    .GetStock = [](Item item) { return Core::playerData->hatSet.GetCount(AsHat(item)); },
    .ModifyStock = [](Item item, int delta) { Core::playerData->hatSet.ModifyHatCount(AsHat(item), delta); },
    // The middle of a hat's picture is its brim.
    .GetShelfY = [](float) { return 3.0f; },
};

// For the shelf, a picture 10 high gets 1 and one 20 high gets 2, where its top reaches 12, half a
// chip's height. Both formulas give 4 at a height of 16.
const ItemKind ItemKind::Decor{
    .noun = "Decor",
    .stripCaption = "AVAILABLE DECOR (DRAG BELOW)",
    .storeTitle = "Buy some decor!",
    .purchaseStat = "BuyStoreDecor",
    .configPanel = PanelType::DecorConfig,
    .storePanel = PanelType::DecorStore,
    .GetBuyable = [] { return AsItems(Core::decorator->buyableDecorDatas); },
    .GetElement = [](Item item) { return AsDecor(item)->element(); },
    .GetStock = [](Item item) { return Core::playerData->decorSet.GetCount(AsDecor(item)); },
    .ModifyStock = [](Item item, int delta) { Core::playerData->decorSet.ModifyDecorCount(AsDecor(item), delta); },
    // It stands above the count, unless it is so tall that it would stick out.
    .GetShelfY = [](float height) { return std::min(height / 2 - 4, 12 - height / 2); },
};
