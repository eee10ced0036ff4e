/*
 * Plays the store's till without money. Initialize tells the listener which of the wanted products
 * have a ware in the table, and InitiatePurchase ends in a sale or a refusal, by the mode in the
 * settings: ask the player, always succeed, or refuse. The listener is kept from Initialize on, so
 * that call has to come first, and the listener must outlive the answers.
 */
#include "game/services/standins/StandInPurchases.h"

#include "framework/core/Vexlo.h"
#include "framework/sprites/FSliceSprite.h"
#include "framework/sprites/FSprite.h"
#include "game/services/standins/StandInPopup.h"
#include "game/services/standins/StandIns.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/storage/Settings.h"

using platform::Product;

namespace {

using TillMode = platform::SettingValues::Purchases;

// In seconds. Only answers given without the checkout wait this long.
constexpr float ANSWER_DELAY = 0.6f;

struct Ware {
    std::string_view id;
    std::string_view name;
    const char* price;
    std::string_view picture;
};

// Identifiers are in their short form here, while products carry the full one.
constexpr Ware WARES[] = {
    {"glim0", "Pinch of Glim", "$0.99", "UI/Store/TinyGlimstack"},
    {"glim1b", "Handful of Glim", "$4.99", "UI/Store/SmallGlimstack"},
    {"glim2", "Heap of Glim", "$9.99", "UI/Store/LargeGlimstack"},
    {"glim3", "Chest of Glim", "$17.99", "UI/Store/HugeGlimstack"},
    {"coins0", "Mountain of Coins", "$7.99", "UI/Store/LargeCoinStack"},
    {"coins1", "Stack of Coins", "$2.49", "UI/Store/LargeCoinStack"},
    {"coins2", "Heap of Coins", "$4.49", "UI/Store/LargeCoinStack"},
    {"spacecoins0", "Stack of Space Coins", "$6.99", "UI/Store/SpaceCoinStack"},
    {"starterpack", "Starter Pack", "$3.99", "UI/Store/StarterGift"},
    {"starterpacksale", "Starter Pack (sale)", "$1.99", "UI/Store/StarterGift"},
    {"piggybank", "Piggy Bank", "$2.99", "UI/Piggy/MiniPig_Body"},
    {"piggybanksale", "Piggy Bank (sale)", "$1.49", "UI/Piggy/MiniPig_Body"},
};

// Lengthens each ware's identifier and compares that, so a short identifier finds nothing unless
// the two forms are the same. The result points into the constant table and stays valid; null
// means no such ware.
const Ware* FindWare(const std::string& fullId) {
    const auto found = std::ranges::find(WARES, fullId, [](const Ware& ware) { return StoreManager::FullId(ware.id); });
    return found == std::end(WARES) ? nullptr : found;
}

TillMode ChosenTillMode() {
    return platform::Settings::Get().standIns.purchases;
}

class CheckoutPopup final : public StandInPopup {
public:
    CheckoutPopup(const Ware& ware, OneShot<> onBuy, OneShot<> onCancel)
        : StandInPopup("Checkout", "No real money is spent.", 146) {
        AddBorderBox(0, top() - 20, 126, 40)->SetColor({0.1f, 0.45f, 0.7f});
        Place<FSprite>(contentContainer, {0, top() - 20}, ware.picture);
        AddText(KJFonts::MEDIUM, ware.name, {0, top() - 49});
        AddText(KJFonts::MEDIUM_BOLD, ware.price, {0, top() - 61});
        // The order matters: the last answer added is the way out, so a tap beside the sheet
        // cancels and never buys.
        AddAnswer("Buy", SimpleButtonColor::Green, 33, std::move(onBuy));
        AddAnswer("Cancel", SimpleButtonColor::Red, -33, std::move(onCancel));
    }
};

} // namespace

void StandInPurchases::Initialize(const std::vector<std::string>& productIds, Listener& listener) {
    _listener = &listener;
    std::vector<Product> products;
    for (const std::string& id : productIds) {
        // A product without a ware is left out, and the listener is not told of it.
        if (const Ware* ware = FindWare(id))
            products.push_back({id, ware->price});
    }
    // The mode is read when the answer is given, not when it was asked for. Off fails; every other
    // mode opens the store, even one in which purchases are then refused.
    const auto answer = [this, products] {
        ChosenTillMode() == TillMode::Off ? _listener->OnInitializeFailed("Purchases are off")
                                          : _listener->OnInitialized(products);
    };
    // Goes through the delayed callbacks even without a delay, so that the listener is not called
    // from inside Initialize.
    Vexlo::instance->StartDelayedCallback({this, answer}, 0);
}

void StandInPurchases::InitiatePurchase(const Product& product) {
    // Both answers hold their own copy of the product, as the argument is only borrowed and they
    // run later.
    const OneShot<> sell{this, [this, product] { _listener->ProcessPurchase(product); }};
    const OneShot<> refuse{this, [this, product] { _listener->OnPurchaseFailed(product, "Cancelled"); }};
    // The checkout needs a ware to show. In the asking mode a product without one falls to the
    // other branch and is refused there, since only Succeed sells unasked.
    if (const Ware* ware = FindWare(product.id); ware && ChosenTillMode() == TillMode::Ask)
        StandIns::layer->Show<CheckoutPopup>(*ware, sell, refuse);
    else
        Vexlo::instance->StartDelayedCallback(ChosenTillMode() == TillMode::Succeed ? sell : refuse, ANSWER_DELAY);
}
