// A new player's way to an earning pen. It knows nothing of the game but what the screen shows.

#include "tests/play/RescuePlayer.h"

namespace {

using FirstHour = RescuePlayer;

TEST_F(FirstHour, ANewPlayerBuysTheBalloonRescuesAnAnimalAndSeesItsPenEarn) {
    Start();
    HearKeeper("Hi, I'm Vov.\n\nWelcome to YOUR vivar!");
    EXPECT_EQ(CoinsShown(), 0);
    BuyTheBalloon();
    Press("START RESCUE!");
    Expect("1,900");
    HearKeeper("Let's rescue animals!\n\nTap the squares\nto find them.");
    ASSERT_NO_FATAL_FAILURE(RescueUntilOneIsFound());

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
