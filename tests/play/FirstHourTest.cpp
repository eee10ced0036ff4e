// A new player's way to an earning pen. It knows nothing of the game but what the screen shows.

#include "tests/play/RescuePlayer.h"

#include <regex>

namespace {

class FirstHour : public RescuePlayer {
protected:
    void SwipeToLotOnTheLeft() { Play("drag -60 40 60 40 0.2\nwait 1"); }
    void SwipeToLotOnTheRight() { Play("drag 60 40 -60 40 0.2\nwait 1"); }

    /// The balance beside the coin of the navigation bar.
    int CoinsShown() {
        const drive::Seen coin = Sprite("UI/NavBar/Coin");
        for (drive::Seen label : Look().labels) {
            if (std::abs(label.y - coin.y) < 4 && std::regex_match(label.name, std::regex("[0-9,]+"))) {
                std::erase(label.name, ',');
                return std::stoi(label.name);
            }
        }
        throw std::runtime_error("No balance on the screen: " + DescribeScreen());
    }

    void BuyTheBalloon() {
        SwipeToLotOnTheLeft();
        HearKeeper("It's time to go\nrescue some animals.");
        Expect("2,500");
        Expect("NONE");
        Press("AIRCRAFT\nHANGAR");
        Press("Buy Hot Air Balloon");
        Press("Buy!");
        Expect("2,000");
        Expect("FARM");
    }

    void TravelUntilARescue() {
        constexpr int MAX_TRIPS = 10;
        Press("START RESCUE!");
        Expect("1,900");
        HearKeeper("Let's rescue animals!\n\nTap the squares\nto find them.");
        for (int trip = 1; PlayBoard() == 0; trip++) {
            ASSERT_LT(trip, MAX_TRIPS);
            Press("Rescue again?");
            Wait(3);
        }
        Press("Back to\nthe vivar");
    }
};

TEST_F(FirstHour, ANewPlayerBuysTheBalloonRescuesAnAnimalAndSeesItsPenEarn) {
    Start();
    HearKeeper("Hi, I'm Vov.\n\nWelcome to YOUR vivar!");
    EXPECT_EQ(CoinsShown(), 0);
    BuyTheBalloon();
    ASSERT_NO_FATAL_FAILURE(TravelUntilARescue());

    HearKeeper("Animals in your vivar earn\nyou COINS. More animals\nmean more coins!");
    Expect("START RESCUE!");
    SwipeToLotOnTheRight();
    SwipeToLotOnTheRight();
    Expect("(BUILDING)");
    Expect("(AWAKE)", 10 * 60);

    // Nobody picks up a tip, so all of this is the pen's. The poorest animal makes 3 a minute.
    Wait(2);
    const int coins = CoinsShown();
    Wait(2 * 60 + 2);
    const int coinsLater = CoinsShown();
    EXPECT_GE(coinsLater, coins + 6);

    Restart();
    Wait(2);
    EXPECT_GE(CoinsShown(), coinsLater);
    SwipeToLotOnTheRight();
    Expect("(AWAKE)");
}

} // namespace
