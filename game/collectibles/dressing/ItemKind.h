#pragma once

#include "game/ui/panels/PanelType.h"

#include <string>
#include <vector>

struct FAtlasElement;
struct StoreItemData;

/// Hats or decorations, as the screens that they share see them. A kind takes only the items of its own catalogue.
struct ItemKind {
    static const ItemKind Hats, Decor;

    /// "Hats", as in "Sheep Hats" and "BUY HATS".
    std::string noun;
    std::string stripCaption;
    std::string storeTitle;
    /// Counts the purchases, and begins their source in the ledgers.
    std::string purchaseStat;
    PanelType configPanel;
    PanelType storePanel;

    /// In the order of the store.
    std::vector<const StoreItemData*> (*GetBuyable)();
    FAtlasElement* (*GetElement)(const StoreItemData* item);
    /// The player's unplaced items. Modifying no item does nothing.
    int (*GetStock)(const StoreItemData* item);
    void (*ModifyStock)(const StoreItemData* item, int delta);
    /// The height above a chip's centre at which the middle of an item's picture leaves room for a count below.
    float (*GetShelfY)(float pictureHeight);
};
