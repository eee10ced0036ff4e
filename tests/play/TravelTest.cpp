/*
 * Plays the helipad and the launch pad: paying for trips, buying vehicles in the hangars and
 * choosing which one stands on the pad. StartWithBalloon and StartWithSpaceport finish the save
 * they are given, start the game and bring their pad into view, so a test sets its coins, glim and
 * pens on the builder beforehand. The tests then press what the pad or hangar shows, and check the
 * balance together with the vehicle, popup or section that results. Many balances lie just below a
 * price, or leave a remainder that tells which price was taken.
 */
#include "framework/particles/FParticleSystem.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/travel/TravelLot.h"
#include "game/park/lots/travel/VehiclePurchase.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "game/ui/widgets/GlimPrice.h"
#include "tests/play/RescuePlayer.h"
#include "tests/support/SaveBuilder.h"

using testing::Contains;
using testing::Not;

namespace {

const std::string BALLOON = "Region/Helipad/balloon/balloon";
const std::string OUTHOPPER = "Region/Helipad/ultralight/ultralight";

RegionData* RegionOf(std::string_view slug) {
    return Core::animalPedia->GetRegionWithSlug(slug);
}

/// The two pads, their hangars and what those sell.
class TravelTest : public RescuePlayer {
protected:
    /// Starts at the helipad, with the balloon bought and chosen.
    void StartWithBalloon(SaveBuilder& save) {
        save.TutorialsDone().Unlock("Farm").Edit([] { Core::playerData->currentRegion = RegionOf("Farm"); }).Write();
        Start();
        // The buttons and sprites that the tests press belong to the lot in view, so the pad has
        // to be there first.
        VivarSection::instance->GoToLot(VivarSection::instance->helipadIndex, true);
        Wait(1);
    }

    /// Starts at the launch pad.
    void StartWithSpaceport(SaveBuilder& save) {
        save.TutorialsDone().Edit([] { Core::questManager->canQuest = true; }).Write();
        Start();
        VivarSection::instance->GoToLot(VivarSection::instance->launchPadIndex, true);
        Wait(1);
    }

    /// The vehicle of the lot in view.
    static const Aircraft& vehicle() {
        // Looks through the active lot's entities for the first that is an AircraftEntity. The
        // reference points into that lot, so the tests ask again after each change of pad or
        // region instead of keeping it.
        const VivarSection* park = VivarSection::instance;
        for (Entity* entity : park->GetLot<TravelLot>(park->activeLotIndex())->entityArea->entities()) {
            if (const auto* found = dynamic_cast<AircraftEntity*>(entity))
                return *found->aircraft;
        }
        throw std::runtime_error("The pad is empty");
    }

    // Needs the helipad in view, and leaves the offer open for the caller to answer.
    void AskForOutHopper() {
        Press("AIRCRAFT\nHANGAR");
        Press("Buy OutHopper");
        Expect("Buy the OutHopper?");
    }
};

TEST_F(TravelTest, NothingStartsWithoutADestinationOrTheCoins) {
    // One coin short of the 100 that a trip costs. The button and the balloon are two ways to
    // start, and both must refuse.
    StartWithBalloon(SaveBuilder().Coins(99));
    Press("START RESCUE!");
    Expect("You need more Coins!");
    Back();
    Wait(1);

    TapSprite(BALLOON);
    Expect("Spend 100 coins to rescue\n from the Farm region?");
    Press("Ok!");
    Expect("You need more Coins!");
    Wait(2);
    EXPECT_EQ(Core::playerData->coins, 99);

    Core::playerData->coins = 500;
    // No destination is chosen now, though 500 coins would pay for a trip.
    Core::playerData->currentRegion = nullptr;
    Restart();
    VivarSection::instance->GoToLot(VivarSection::instance->helipadIndex, true);
    Wait(1);
    // These taps go by position. Neither may open a popup, leave the park or take coins.
    Tap(29, Label("NONE").y - 24);
    Tap(20, 90);
    Wait(2);
    EXPECT_EQ(Core::sectionManager->currentSectionType(), SectionType::Vivar);
    EXPECT_FALSE(Core::popupManager->IsShowing());
    EXPECT_EQ(Core::playerData->coins, 500);
}

TEST_F(TravelTest, ADoubleTapPaysForOneTrip) {
    StartWithBalloon(SaveBuilder().Coins(1000));
    const float restingY = Sprite(BALLOON).y;
    Tap("START RESCUE!");
    Tap("START RESCUE!");
    // The balloon is still climbing in the park at 0.7 s; half a second later the trip has begun.
    Wait(0.7);
    EXPECT_GT(Sprite(BALLOON).y, restingY + 20);
    Wait(0.5);
    EXPECT_EQ(Core::sectionManager->currentSectionType(), SectionType::Explore);
    // A second payment would have left less than 900. The trip also raised the price of the next
    // one from 100 to 110.
    EXPECT_EQ(Core::playerData->coins, 900);
    EXPECT_EQ(RegionOf("Farm")->GetExploreCost(), 110);
}

TEST_F(TravelTest, ASmallParkGetsTheNextAircraftOnlyForGlim) {
    StartWithBalloon(SaveBuilder().Coins(5000).Glim(40).Pen("sheep", 9).Asleep());
    AskForOutHopper();
    Expect("REQUIRES: Small VIVAR\n(RESCUE 1 MORE ANIMALS)");
    // The coins would do, since the OutHopper costs 1000, but the missing animal still stops the
    // sale.
    Press("Buy!");
    Expect("You need to rescue\n1 more animals\nbefore you can buy\nthe OutHopper!");
    Press("Ok!");

    const std::string offer = "WANT IT NOW? " + GlimPrice(33);
    Press(offer);
    // Cancel leads back to the offer, which can then be pressed again.
    Press("Cancel");
    Press(offer);
    Expect("Are you sure you want to\nspend 33 GROOVAGLIM to buy\nthe OutHopper now?");
    Press("Ok!");
    Expect("OUTBACK");
    EXPECT_FALSE(Core::popupManager->IsShowing());
    // 40 less the 33 of the offer; the coins stay whole, as glim replaces both the animal and the
    // coins.
    EXPECT_EQ(Core::playerData->glim, 7);
    EXPECT_EQ(Core::playerData->coins, 5000);
    EXPECT_TRUE(RegionOf("Outback")->HasBeenUnlocked());
    EXPECT_EQ(VehiclePurchase::GlimPrice(RegionOf("Savanna")), 90);
}

TEST_F(TravelTest, AnAircraftBoughtWithCoinsTakesThePadUntilAnotherIsChosen) {
    // One coin below the price of 1000 and one glim below the offer of 30, so both ways to pay are
    // refused first.
    StartWithBalloon(SaveBuilder().Coins(999).Glim(29).Pen("sheep", 12).Asleep());
    AskForOutHopper();
    Expect("REQUIRES: Small VIVAR\n(DONE!)");
    Press("WANT IT NOW? " + GlimPrice(30));
    Wait(1);
    Expect("You need more GroovaGlim!");
    Back();
    Wait(1);
    Press("Buy!");
    Expect("You need more Coins!");
    Back();
    Wait(1);

    // Changed while the hangar's offer is open: the next press has to count the coins afresh, and
    // 1200 less 1000 leaves 200.
    Core::playerData->coins = 1200;
    Press("Buy!");
    Expect("150" + KJFonts::COIN_WITH_SPACE);
    Wait(1);
    EXPECT_EQ(Core::playerData->coins, 200);
    EXPECT_TRUE(SeesSprite(OUTHOPPER));
    EXPECT_FALSE(SeesSprite(BALLOON));

    TapSprite("Region/Helipad/hangar");
    Expect("Buy Africopter");
    Press("Farm");
    Expect("FARM");
    EXPECT_TRUE(SeesSprite(BALLOON));
}

TEST_F(TravelTest, TheHangarNamesOnlyTheAnimalsThatTheParkHas) {
    StartWithBalloon(SaveBuilder().Pen("sheep"));
    Press("AIRCRAFT\nHANGAR");
    Wait(1);
    Tap(-62, Label("Farm").y - 6);
    Expect("Farm Animals");
    Wait(1);
    EXPECT_THAT(Texts(), testing::AllOf(Contains("Sheep"), Contains("???"), Not(Contains("Pig"))));
    // The pig's picture shows even though its name is withheld.
    EXPECT_TRUE(SeesSprite("Region/Farm/animals_big/pig"));
    EXPECT_FALSE(SeesSprite("Region/Farm/animals_big/unicorn"));

    TapSprite("UI/Toast/ToastIcon_Info_Small");
    Press("Timerific!");
    Wait(1);
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(TravelTest, EveryRegionPutsItsOwnVehicleOnThePad) {
    // A pen for each of the 84 animals, so that every region can be chosen in its hangar.
    StartWithSpaceport(SaveBuilder().Pens(84).Asleep());
    for (RegionData* region : Core::animalPedia->regions) {
        VivarSection* park = VivarSection::instance;
        park->GoToLot(region->isSpaceRegion ? park->launchPadIndex : park->helipadIndex, true);
        Press(region->isSpaceRegion ? "SPACE\nHANGAR" : "AIRCRAFT\nHANGAR");
        Press(region->title);
        Wait(0.5);
        // Compares addresses: the vehicle must use the region's own aircraft data, not a copy or
        // another region's.
        EXPECT_EQ(vehicle().data, &region->aircraft) << region->title;
    }
}

TEST_F(TravelTest, ARocketAndItsTripsCostSpaceCoins) {
    // 1014 less the rocket's 1000 leaves 14, too few for a trip to Mars. The two million coins
    // must not be taken in their place.
    StartWithSpaceport(SaveBuilder().Coins(2'000'000).SpaceCoins(1014));
    Press("SPACE\nHANGAR");
    Press("Buy Mars Launcher");
    Expect("COST: 1000");
    Press("Buy!");
    Expect("MARS");
    Wait(1);
    Press("START RESCUE!");
    Expect("Need more Space Coins!");
    EXPECT_EQ(Core::playerData->spaceCoins, 14);
    EXPECT_EQ(Core::playerData->coins, 2'000'000);
}

TEST_F(TravelTest, AFlightToTheMoonEndsOnTheLaunchPadWithTheExhaustBurning) {
    StartWithSpaceport(SaveBuilder().SpaceCoins(25));
    // At rest the engine gives off nothing, which makes the counts below a sign of flight.
    EXPECT_EQ(vehicle().particleSystem->liveParticleCount(), 0);
    TapSprite("Region/LaunchPad/moon/rocket");
    Expect("Spend 10 space coins to\nrescue from the Moon region?");
    Press("Ok!");
    Wait(0.5);
    EXPECT_GT(vehicle().particleSystem->liveParticleCount(), 20);
    EXPECT_EQ(Core::playerData->spaceCoins, 15);
    EXPECT_EQ(Core::playerData->coins, 0);

    Wait(3);
    EXPECT_TRUE(SeesSprite("Explore/Moon/ChipFront"));
    PlayBoard();
    Press("Back to\nthe vivar");
    Expect("MOON");
    Wait(0.5);
    // Half a second after the return the rocket is still above the pad, coming down with its
    // engine burning.
    EXPECT_GT(vehicle().y(), 50);
    EXPECT_GT(vehicle().particleSystem->liveParticleCount(), 20);
    // Past the landing and the life of its last flame, which can be up to 0.9 s.
    Wait(3.5);
    EXPECT_EQ(vehicle().y(), 0);
    EXPECT_EQ(vehicle().particleSystem->liveParticleCount(), 0);
}

} // namespace
