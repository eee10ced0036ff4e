#include "game/app/KJUtilsScreens.h"
#include "game/core/records/StoreData.h"
#include "game/core/style/KJFonts.h"
#include "game/services/store/StoreManager.h"
#include "game/ui/panels/PanelManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

class StoreTest : public PlayTest {
protected:
    static std::string Glim(std::string amount) { return amount + " " + KJFonts::GLIM_CHAR; }
    static std::string PiggyGlim(std::string amount) { return amount + KJFonts::GLIM_WITH_SPACE; }

    // The save holds no coins or glim, so a balance read later is exactly what the purchases
    // granted.
    void StartWith(
        std::string_view purchases, const std::function<void()>& edit = [] {}) {
        UseSettings(fmt::format("stand_ins.purchases = '{}'", purchases));
        SaveBuilder().TutorialsDone().Pen("sheep").Coins(0).Glim(0).Edit(edit).Write();
        Start();
        Wait(1);
        OpenStore();
    }

    void OpenStore() {
        Core::panelManager->CloseOpenPanels();
        KJUtils::ShowStore();
        Wait(1);
    }

    /// Drags the store up until the label is well clear of the navigation bar.
    void ScrollTo(std::string_view text) {
        // Label is asked for a place just when the text is seen. After 20 drags the loop gives up
        // without failing, so a missing offer shows up in the caller's next step.
        for (int i = 0; i < 20 && !(Sees(text) && Label(text).y > -100); i++) {
            Down(0, -60);
            for (int y = -50; y <= 0; y += 10)
                Move(0, static_cast<float>(y));
            // The finger rests at its last place before it lifts, so the drag does not end in a
            // flick.
            Frames(20);
            Move(0, 0);
            Up();
        }
    }

    void Buy(std::string_view text) {
        ScrollTo(text);
        Press(text);
    }

    void ExpectThanks(std::string_view message) {
        Expect("Thanks for supporting us!", 1);
        Expect(message);
        Press("Ok!");
        Wait(1);
    }

    // The badge has to lie within 10 units of the price's height, so one in another offer's row
    // does not count.
    bool HasBadge(std::string_view badge, std::string_view price) {
        ScrollTo(price);
        return std::ranges::any_of(Look().sprites, [&](const drive::Seen& sprite) {
            return sprite.name == badge && std::abs(sprite.y - Label(price).y) < 10;
        });
    }
};

TEST_F(StoreTest, APurchaseIsBookedAndSurvivesACrash) {
    StartWith("succeed");
    Buy(Glim("600"));
    Expect("Contacting Server...");
    // A second purchase is refused while the first is under way, and Back does not call the first
    // off.
    EXPECT_FALSE(StoreManager::PurchaseItem(StoreManager::GetProductForId(StoreManager::FullId("glim0"))));
    Back();
    Expect("Here are your\n600 GroovaGlim!", 1);
    // Killed with the thanks still open: the glim must be saved by the time that message shows.
    Kill();
    Start();
    EXPECT_EQ(Core::playerData->glim, 600);
    EXPECT_EQ(Core::statsData->GetGlimStat("IAP_Glim_600"), 600);
}

TEST_F(StoreTest, EveryKindOfOfferGrantsWhatItPromises) {
    StartWith("succeed", [] { Core::playerData->piggyGlim = 249; });
    Buy("BUY STARTER PACK!");
    ExpectThanks("Here are your glim,\ncoins and crowns!");
    EXPECT_FALSE(Sees("BUY STARTER PACK!"));
    EXPECT_EQ(Core::statsData->GetCoinStat("IAP_StarterPack"), 100'000);
    EXPECT_EQ(Core::playerData->hatSet.GetString(), "c10");

    Buy(PiggyGlim("249"));
    StoreManager::AddPiggyGlim(); // The bank pays what it holds when the purchase completes.
    ExpectThanks("Here are your\n250 GroovaGlim!");
    // 200 from the starter pack and 250 from the bank.
    EXPECT_EQ(Core::playerData->glim, 450);
    Expect("LEVEL 2 MAX:");
    Expect(" " + PiggyGlim("400"));
    Press("$2.99");
    Expect("Piggy Bank is empty");
    Press("Ok!");
    Wait(1);

    Buy("1,000,000 " + KJFonts::COIN_CHAR);
    ExpectThanks("Here are your\n1,000,000 Coins!");
    EXPECT_EQ(Core::statsData->GetCoinStat("IAP_Coin_1000000"), 1'000'000);
    Buy("1,000 " + KJFonts::SPACECOIN_CHAR);
    ExpectThanks("Here are your\n1,000 Space Coins!");
    EXPECT_EQ(Core::playerData->spaceCoins, 1000);
}

TEST_F(StoreTest, AFailedPurchaseGrantsNothingAndCanBeTriedAgain) {
    for (const std::string_view mode : {"fail", "off", "ask"}) {
        SCOPED_TRACE(mode);
        StartWith(mode);
        EXPECT_EQ(Sees("Error"), mode == "off");
        // The second attempt shows that a failure leaves no purchase in progress to block the
        // next.
        for (int attempt = 0; attempt < 2; attempt++) {
            Press("BUY STARTER PACK!");
            if (mode == "ask") {
                Expect("Stand-in Checkout");
                // Both ways out of the checkout count as a failed purchase.
                attempt == 0 ? Press("Cancel") : Back();
            }
            Expect("Your purchase failed.", 1);
            Press("Ok!");
            Wait(1);
            EXPECT_FALSE(Sees("Contacting Server..."));
            EXPECT_FALSE(StoreManager::PurchaseInProgress);
        }
        EXPECT_EQ(Core::playerData->glim, 0);
        Quit();
    }
}

TEST_F(StoreTest, TheCheckoutSellsOnceAtTheSalePrice) {
    StartWith("ask", [] { Core::storeData->starter_sale = true; });
    EXPECT_TRUE(HasBadge("UI/Store/Store_SaleBadge", "$1.99"));
    EXPECT_FALSE(SeesSprite("UI/Store/Store_DealBadge"));
    Press("BUY STARTER PACK!");
    Expect("Starter Pack (sale)");
    Press("Buy");
    // A second tap on the button just pressed; the 200 glim below are those of a single pack.
    Tap("Buy");
    ExpectThanks("Here are your glim,\ncoins and crowns!");
    EXPECT_EQ(Core::playerData->glim, 200);
}

TEST_F(StoreTest, TheDealBadgeFollowsThePiggyBank) {
    StartWith("ask");
    // $2.99 is the piggy bank's price. Without the starter pack the bank takes the badge from 400
    // saved, as 399 still leaves it at $3.99; with the pack it does so from 101.
    const std::tuple<bool, int, const char*> cases[] = {
        {false, 399, "$3.99"}, {false, 400, "$2.99"}, {true, 101, "$2.99"}, {true, 100, "$17.99"}};
    for (const auto& [hasStarterPack, saved, price] : cases) {
        Core::playerData->hasStarterPack = hasStarterPack;
        Core::playerData->piggyGlim = saved;
        OpenStore();
        EXPECT_TRUE(HasBadge("UI/Store/Store_DealBadge", price)) << saved;
    }
}

TEST_F(StoreTest, OddStoreDataGivesSoundAmountsAndCaps) {
    StartWith("ask");
    StoreData& data = *Core::storeData;
    // A list that is too short replaces the values it has: pack 0 becomes 7, while pack 3 keeps
    // 600.
    data.storeGlimValues = {7};
    data.storeCoinsValues = {1, 2, 3, 4};
    // Just a 1 marks a sale; the 2 does not.
    data.storeCoinsSales = {2, 1};
    StoreManager::UpdateIAPDataFromSaveData();
    EXPECT_EQ(StoreManager::glimPacks[0].value, 7);
    EXPECT_EQ(StoreManager::glimPacks[3].value, 600);
    EXPECT_FALSE(StoreManager::coinPacks[0].isOnSale);
    EXPECT_TRUE(StoreManager::coinPacks[1].isOnSale);

    Core::playerData->piggyGlim = 75;
    // 75 of a cap of 300.
    EXPECT_EQ(StoreManager::GetPiggyFill(), 0.25f);
    EXPECT_EQ(StoreManager::GetPiggyCapForLevel(8), 999);
    EXPECT_EQ(StoreManager::GetPiggyCapForLevel(std::numeric_limits<int>::max()), 999);
    Core::playerData->piggyGlim = 0;
    data.piggy_max = -5;
    // With a negative maximum the cap counts as 0, so nothing is added, and the fill is 1 rather
    // than a division by zero.
    StoreManager::AddPiggyGlim();
    EXPECT_EQ(StoreManager::GetPiggyGlim(), 0);
    EXPECT_EQ(StoreManager::GetPiggyCap(), 0);
    EXPECT_EQ(StoreManager::GetPiggyFill(), 1);

    // The euro sign, three bytes in UTF-8, becomes the two bytes of U+0080; the digits, comma and
    // space stay.
    EXPECT_EQ(StoreManager::AsciifyPrice("1,99 €"), "1,99 \xC2\x80");
}

} // namespace
