// The course of a purchase: the wait, the grant and the thanks.

#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/Saturating.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StoreData.h"
#include "game/services/store/Purchaser.h"
#include "game/services/store/StoreManager.h"
#include "game/services/sync/QYSync.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"

namespace {

// Weak, so the popup may go on its own. EndWait tests it, since a purchase that fails at once has
// shown no wait at all.
Weak<Popup> waitPopup;

/// The result, if there is one, comes before anything else that has queued up meanwhile.
void EndWait(Popup* result) {
    // PurchaseItem refuses everything while this is set, so each outcome has to pass through here.
    StoreManager::PurchaseInProgress = false;
    // Null means that there is nothing to tell, and only the wait closes.
    if (result)
        Core::topPopupManager->ShowPopup(result, true);
    if (waitPopup)
        waitPopup->Dismiss();
}

std::string HereAreYour(int amount, const char* currency) {
    return "Here are your\n" + KJUtils::Commafy(amount) + " " + currency + "!";
}

// Each grant returns the message that tells of it.

std::string GrantGlim(int amount, const std::string& source) {
    Core::accountant->ModifyGlim(amount, source);
    FXPlayer::DoGlimBurst();
    return HereAreYour(amount, "GroovaGlim");
}

std::string GrantCoins(int amount) {
    Core::accountant->ModifyCoins(amount, "IAP_Coin_" + std::to_string(amount));
    FXPlayer::DoCoinBurst();
    return HereAreYour(amount, "Coins");
}

std::string GrantSpaceCoins(int amount) {
    Core::accountant->ModifySpaceCoins(amount, "IAP_SpaceCoin_" + std::to_string(amount));
    FXPlayer::DoCoinBurst();
    return HereAreYour(amount, "Space Coins");
}

// Takes its amounts from the store data rather than from a pack, as the starter pack has no single
// currency. Both currencies are booked under one source.
std::string GrantStarterPack() {
    constexpr std::string_view SOURCE = "IAP_StarterPack";
    Core::playerData->hasStarterPack = true;
    Core::accountant->ModifyGlim(Core::storeData->starter_glim, SOURCE);
    Core::accountant->ModifyCoins(Core::storeData->starter_coins, SOURCE);
    Core::playerData->hatSet.ModifyHatCount(Core::hatter->FindHatForName("Crown"), StoreManager::STARTER_CROWNS);
    FXPlayer::DoGlimBurst();
    return "Here are your glim,\ncoins and crowns!";
}

std::string BreakPiggyBank() {
    PlayerData& player = *Core::playerData;
    // The cap follows the level, so each break moves the next bank on to another level's cap. The
    // sum saturates, so the level can't wrap round.
    player.piggyBankLevel = SaturatingAdd(player.piggyBankLevel, 1);
    // The exchange empties the bank and hands over what it held in one step: a bank of 250 pays
    // 250 glim and is left with 0.
    return GrantGlim(std::exchange(player.piggyGlim, 0), "IAP_PiggyBreak");
}

/// Empty for a product that is not ours.
std::string Grant(const std::string& fullId) {
    using enum StoreManager::IAPType;
    // Null for the starter pack and the piggy bank, so only the three currency cases below may
    // read it.
    const StoreManager::Pack* pack = StoreManager::FindPack(fullId);
    switch (StoreManager::GetType(fullId)) {
    // The amount becomes part of the source: a pack of 500 is booked as "IAP_Glim_500".
    case Glim: return GrantGlim(pack->value, "IAP_Glim_" + std::to_string(pack->value));
    case Coins: return GrantCoins(pack->value);
    case SpaceCoins: return GrantSpaceCoins(pack->value);
    case StarterPack: return GrantStarterPack();
    case PiggyBank: return BreakPiggyBank();
    case Invalid: break;
    }
    return {};
}

} // namespace

// True means that the request was dealt with, not that it succeeded: a purchase that fails at once
// has already told the player so.
bool StoreManager::PurchaseItem(const platform::Product* product) {
    if (PurchaseInProgress)
        return false;
    // The null test has to come first, as the call reads the product's id.
    if (!product || !Core::purchaser->BuyProductID(product->id)) {
        onPurchaseFailed();
        return true;
    }
    // Set only once the purchaser has taken the order.
    PurchaseInProgress = true;
    waitPopup = Make<NonDismissablePopup>("Contacting Server...");
    Core::topPopupManager->CloseThenShowPopup(waitPopup);
    return true;
}

void StoreManager::onPurchaseComplete(const platform::Product& product) {
    // The message doubles as the test for a known product. When it is empty nothing was granted,
    // so there is nothing to thank for, rebuild or save.
    const std::string message = Grant(product.id);
    if (message.empty()) {
        EndWait(nullptr);
        return;
    }

    FXPlayer::BuyIAP();
    auto* thanks = Make<StoreAlertPopup>("Thanks for supporting us!", message, 100.0f, CanCancel::No);
    // Reopens the store only if a panel is still open when OK is tapped, which may be long after
    // this call.
    thanks->OnOk([] {
        if (Core::panelManager->IsShowing())
            KJUtils::ShowStore();
    });
    EndWait(thanks);

    // A panel shows the moment at which it was built.
    if (Core::panelManager->IsShowing()) {
        // StorePanel reads amounts, sales and ownership as it is built, so it has to be built
        // again after the grant.
        Core::panelManager->CloseOpenPanels();
        KJUtils::ShowStore();
    }
    // Saving and pushing come after the grant, so that both see the changed records.
    Core::SaveAllData();
    QYSync::pushToServer();
}

void StoreManager::onPurchaseFailed() {
    auto* alert = Make<AlertPopup>("", "Your purchase failed.", 80.0f, CanCancel::No);
    // The title is empty, so the message can move up a little.
    alert->messageLabel->SetY(alert->messageLabel->y() + 7);
    // Unlike the thanks, this leads to the store whether or not a panel is open.
    alert->OnOk(KJUtils::ShowStore);
    EndWait(alert);
}
