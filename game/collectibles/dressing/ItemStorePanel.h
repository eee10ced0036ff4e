#pragma once

#include "game/collectibles/dressing/ItemKind.h"
#include "game/ui/panels/Panel.h"

/// Sells items into the player's stock, one for each tap and without asking.
class ItemStorePanel : public Panel {
public:
    /// Leads back to the screen that the player came from.
    void HandleCloseTapped() override;

protected:
    explicit ItemStorePanel(const ItemKind& kind);

private:
    const ItemKind& _kind;
};

/// The store behind "BUY HATS".
class HatStorePanel final : public ItemStorePanel {
public:
    HatStorePanel() : ItemStorePanel(ItemKind::Hats) {}
};

/// The store behind "BUY DECOR".
class DecorStorePanel final : public ItemStorePanel {
public:
    DecorStorePanel() : ItemStorePanel(ItemKind::Decor) {}
};
