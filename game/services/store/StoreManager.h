#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Product;
}

/// The store's back end: what is for sale, the course of a purchase, what it grants, and the piggy bank's rules.
struct StoreManager {
    enum class IAPType { Invalid, Glim, Coins, SpaceCoins, StarterPack, PiggyBank };

    /// An amount of one currency.
    struct Pack {
        std::string_view id;
        int value;
        bool isOnSale;
    };

    /// The purchase service knows a product by this and its id.
    static constexpr std::string_view StoreIdPrefix = "com.orvane.groovavivar.";
    static constexpr std::string_view StarterPackId = "starterpack";
    static constexpr std::string_view StarterPackSaleId = "starterpacksale";
    static constexpr std::string_view PiggyBankId = "piggybank";
    static constexpr std::string_view PiggyBankSaleId = "piggybanksale";
    static constexpr int STARTER_CROWNS = 10;

    static inline std::array<Pack, 4> glimPacks{{{"glim0"}, {"glim1b"}, {"glim2"}, {"glim3"}}};
    /// Only the first, which is the largest, is offered.
    static inline std::array<Pack, 3> coinPacks{{{"coins0"}, {"coins1"}, {"coins2"}}};
    static inline std::array<Pack, 1> spaceCoinPacks{{{"spacecoins0"}}};

    static inline bool PurchaseInProgress = false;

    /// Starts afresh, and returns the full ids of all products.
    static std::vector<std::string> Init();
    /// Copies the packs' amounts and sale flags from the store data. Entries that a list lacks take their defaults.
    static void UpdateIAPDataFromSaveData();

    static std::string FullId(std::string_view id) { return std::string(StoreIdPrefix) + std::string(id); }
    static IAPType GetType(std::string_view fullId);
    /// Null unless the pack is one of the three currencies'.
    static const Pack* FindPack(std::string_view fullId);
    /// Null while the service is not initialised, and for a product that it does not know.
    static const platform::Product* GetProductForId(std::string_view fullId);
    /// The price as the game's fonts can draw it; "Error" for an empty one.
    static std::string AsciifyPrice(std::string_view price);

    /// Does nothing and returns false while another purchase runs. A missing or unavailable product fails at once.
    static bool PurchaseItem(const platform::Product* product);
    static void onPurchaseComplete(const platform::Product& product);
    static void onPurchaseFailed();

    static bool HasStarterPack();

    static int GetPiggyLevel();
    static int GetPiggyGlim();
    /// Never negative.
    static int GetPiggyCapForLevel(std::int64_t level);
    static int GetPiggyCap() { return GetPiggyCapForLevel(GetPiggyLevel()); }
    static bool IsPiggyFull() { return GetPiggyGlim() >= GetPiggyCap(); }
    /// From 0 to 1. A bank that can hold nothing is full.
    static float GetPiggyFill();
    /// Adds one coin, if there is room.
    static void AddPiggyGlim();
};
