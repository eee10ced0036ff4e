/*
 * Drives the strip of lots that makes up the park: how it scrolls and comes to rest, which lots
 * live, and what the view holds on to when lots come, go or are replaced. A test opens a save
 * through Open, moves by JumpTo, Drag or taps, and reads the result from VivarSection and from the
 * sprites on screen. Lots are addressed by index, and indices shift whenever a lot is added or
 * removed on the left, so they are read again after each such change. ParkStripRebuild adds sales
 * and gifts that cause such shifts while the player looks on.
 */
#include "framework/scene/FStage.h"
#include "game/core/audio/SoundSource.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/incidents/SellAnimalIncident.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/Footer.h"
#include "game/park/lots/Lot.h"
#include "game/park/lots/habitat/PenLotData.h"
#include "game/park/lots/office/CarPark.h"
#include "game/services/gifts/Gift.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sections/SectionManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

using testing::ElementsAre;

namespace {

/// Without gardens or space lots: office 0, helipad 1, entrance 2, pens from 3.
constexpr int ENTRANCE = 2;

class ParkStrip : public PlayTest {
protected:
    // The builder is usually a temporary whose chained calls hand back a reference; it lives until
    // the call to Open has ended, which is long enough for Write.
    void Open(SaveBuilder& save) {
        save.TutorialsDone().Write();
        Start();
        Wait(2);
    }
    void OpenWithPens(int numPens) { Open(SaveBuilder().Pens(numPens)); }

    // Looked up on each call because showing the section again replaces the instance. A reference
    // kept from before would still mean the old park.
    static VivarSection& park() { return *VivarSection::instance; }

    static std::vector<int> LiveLots() {
        std::vector<int> indices;
        for (const Lot* lot : park().GetVisibleLots<Lot>())
            indices.push_back(lot->index);
        std::ranges::sort(indices);
        return indices;
    }

    // The true asks for a jump without a slide, and the one frame lets the lots around the new
    // place come to life before a test looks.
    void JumpTo(int index) {
        park().GoToLot(index, true);
        Frames(1);
    }

    void OpenMap() {
        Press("MAP");
        Wait(1);
    }

    std::vector<drive::Seen> Vehicles() {
        std::vector<drive::Seen> sprites = Look().sprites;
        std::erase_if(sprites, [](const drive::Seen& seen) {
            return seen.name.find("/vehicles/") == std::string::npos && seen.name != "Bus/bus";
        });
        return sprites;
    }
};

TEST_F(ParkStrip, AnEmptyParkOpensOnTheEntranceAndItsMapIsCentred) {
    OpenWithPens(0);
    EXPECT_EQ(Label("START A GROOVA PARTY!").x, 0);
    OpenMap();
    Expect("Max out 15 pens\n(15 more needed)");
    // Four tiles lie in a row: office, helipad, entrance, empty. Centred, the outer two mirror
    // each other about x = 0, and so do the inner two.
    EXPECT_NEAR(Sprite("Minimap/Plot_Office").x, -Sprite("Minimap/Plot_Empty").x, 1);
    EXPECT_NEAR(Sprite("Minimap/Plot_Helipad").x, -Sprite("Minimap/Plot_Entrance").x, 1);
    EXPECT_EQ(Sprite("Minimap/PlotSelection").x, Sprite("Minimap/Plot_Entrance").x);

    Press("END");
    Wait(1);
    Press("GO RESCUE ANIMALS!");
    Wait(1);
    EXPECT_EQ(park().scrollX(), LotLeft(park().helipadIndex));
}

TEST_F(ParkStrip, AGrownParkHasItsLotsInOrder) {
    Open(SaveBuilder().Region("Farm", 25).Region("Outback", 25).Region("Savanna", 25));
    std::vector<LotKind> kinds;
    for (const LotData* lotData : park().GetLotDatas())
        kinds.push_back(lotData->kind);
    // Only neighbouring repeats are merged, so a kind that stood in two separate places would show
    // up twice and fail the match. The check thus covers grouping as well as order.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    using enum LotKind;
    EXPECT_THAT(kinds, ElementsAre(Office, Garden, TimeMachine, HoldingPen, LaunchPad, Helipad, Entrance, Pen, End));
    // With one garden for each of the three regions the count runs: office 0, gardens 1 to 3, time
    // machine 4, holding pen 5, launch pad 6, helipad 7, entrance 8.
    EXPECT_EQ(park().activeLotIndex(), 8);
}

TEST_F(ParkStrip, ADragComesToRestOnALot) {
    struct Case {
        const char* name;
        int from;
        float y, distance;
        double seconds;
        int to;
    };
    // Three pens give lots 0 to 6: the pens on 3 to 5 and the end on 6. That is why drags beyond
    // either end rest on 0 and 6.
    OpenWithPens(3);
    // A negative distance pulls the strip left and brings in the next lot. Slowly, -58 springs
    // back and -85 moves on; within 0.2 seconds -58 is enough. On the bars at y -95 even a slow
    // -85 falls short of half.
    for (const Case& drag : {Case{"slow and short", 3, 40, -58, 2, 3},
                             {"a flick left", 3, 40, -58, 0.2, 4},
                             {"a flick right", 3, 40, 58, 0.2, 2},
                             {"slow, past half", 3, 40, -85, 2, 4},
                             {"fast, past half", 3, 40, -85, 0.1, 4},
                             {"the same on the bars, which are wider", 3, -95, -85, 2, 3},
                             {"past the left end", 0, 40, 58, 0.2, 0},
                             {"past the right end", 6, 40, -85, 0.2, 6},
                             {"on the navigation bar", 3, -150, -85, 0.2, 3}}) {
        JumpTo(drag.from);
        // The start is chosen so that the whole drag stays near the middle of the screen: 40 to
        // -45 for -85, and -10 to 48 for 58.
        const float startX = drag.distance < 0 ? 40.0f : -10.0f;
        Drag(startX, drag.y, startX + drag.distance, drag.y, drag.seconds);
        Wait(1);
        EXPECT_EQ(park().activeLotIndex(), drag.to) << drag.name;
        EXPECT_EQ(park().scrollX(), LotLeft(drag.to)) << drag.name;
    }
}

TEST_F(ParkStrip, ADragCancelsTheButtonUnderItAndNeverStartsOnAPopup) {
    OpenWithPens(0);
    JumpTo(park().endIndex);
    const drive::Seen button = Label("GO RESCUE ANIMALS!");
    // Moving 5 units turns the press into a drag, so the button does not fire and the strip
    // settles back on the end. The drag of 2 units further down still counts as a tap and leads to
    // the helipad.
    Drag(button.x, button.y, button.x + 5, button.y, 0.5);
    Wait(1);
    EXPECT_EQ(park().activeLotIndex(), park().endIndex);

    Core::popupManager->Show<AlertPopup>("Hello", "", 120.0f, CanCancel::No);
    Wait(1);
    Drag(-60, 20, 60, 20, 0.2);
    EXPECT_EQ(park().scrollX(), LotLeft(park().endIndex));
    Press("Ok!");
    Wait(1);

    Drag(button.x, button.y, button.x + 2, button.y, 0.5);
    EXPECT_EQ(park().activeLotIndex(), park().helipadIndex);
}

TEST_F(ParkStrip, OnlyLotsNearTheViewLiveAndTheyKeepTheirVisitors) {
    OpenWithPens(10);
    EXPECT_THAT(LiveLots(), ElementsAre(1, 2, 3));
    // A weak reference does not keep the lot alive, so the comparison after the jump shows that
    // the strip itself held on to the same object rather than making a new one.
    const Weak<Lot> entrance = park().GetLot<Lot>(ENTRANCE);
    JumpTo(3);
    EXPECT_THAT(LiveLots(), ElementsAre(2, 3, 4));
    EXPECT_EQ(park().GetLot<Lot>(ENTRANCE), entrance.get());

    park().GoToLot(9, false);
    Wait(1);
    EXPECT_THAT(LiveLots(), ElementsAre(8, 9, 10));
    EXPECT_EQ(Core::backgroundStage->GetChildCount(), 3);
    EXPECT_FALSE(park().crowd.visitors().empty());
    // The left edge of lot 11 is the right edge of lot 10, so visitors may stand only on the three
    // live lots, 8 to 10.
    for (const VisitorEntity* visitor : park().crowd.visitors())
        EXPECT_THAT(visitor->x, testing::AllOf(testing::Ge(LotLeft(8)), testing::Le(LotLeft(11))));
}

TEST_F(ParkStrip, OfTwoSleepingPensEquallyNearTheRightOneWins) {
    Open(SaveBuilder().Pens(7).EditPen([](PenData& pen) {
        if (pen.animalData->allIndex % 2 == 0)
            pen.awakeTimer.ticksLeft = 0;
    }));
    // The pens on lots 5 and 7 are both asleep and both one step from lot 6, so only the tie rule
    // decides.
    JumpTo(6);
    park().GoToNearestSleepingPen();
    EXPECT_EQ(park().activeLotIndex(), 7);
}

TEST_F(ParkStrip, ARefreshFollowsThePenInViewOrElseItsRightNeighbour) {
    OpenWithPens(6);
    JumpTo(4);
    auto& pens = Core::vivarData->penDatas;
    // These references keep the pens alive while they are out of the vector, so that the first can
    // be put back and the others looked up by identity.
    const Ref<PenData> first = pens[0], inView = pens[1], next = pens[2];
    pens.erase(pens.begin());
    park().Refresh();
    // Taking out the pen on lot 3 moves the one in view from 4 to 3; putting it back returns it to
    // 4. The view follows the pen, not the index.
    EXPECT_EQ(park().activeLotIndex(), 3);
    pens.insert(pens.begin(), first);
    park().Refresh();
    EXPECT_EQ(park().activeLotIndex(), 4);
    EXPECT_EQ(park().scrollX(), LotLeft(4));
    EXPECT_EQ(park().GetIndexOfPen(inView), 4);

    std::erase(pens, inView);
    park().Refresh();
    EXPECT_EQ(park().activeLotIndex(), park().GetIndexOfPen(next));
    EXPECT_EQ(park().scrollX(), LotLeft(park().activeLotIndex()));

    JumpTo(park().endIndex);
    // Five pens had put the end on lot 8. With one left it is on 4, behind office 0, helipad 1,
    // entrance 2 and the pen on 3, and the view has to come along.
    Core::vivarData->penDatas.resize(1);
    park().Refresh();
    Frames(1);
    EXPECT_EQ(park().activeLotIndex(), 4);
    EXPECT_EQ(Label("UNDER CONSTRUCTION").x, 0);
    OpenMap();
    EXPECT_EQ(Sprite("Minimap/PlotSelection").x, Sprite("Minimap/Plot_Empty").x);
}

/// Farm pens of 11 make the time machine; a sale that leaves one of them under ten takes it away, and a gift that fills
/// one adds the Farm's garden. Both lie left of the entrance.
class ParkStripRebuild : public ParkStrip {
protected:
    /// A lot as the player knows it: the kind, and which pen.
    struct Shown {
        LotKind kind;
        // Compared by address, so two pens of the same animal still differ. Null on a lot without
        // a pen.
        const PenData* pen;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            *out << "lot kind " << static_cast<int>(shown.kind)
                 << (shown.pen ? " of the pen of " + shown.pen->animalData->slug : "");
        }
    };

    static Shown ShownAt(int index) {
        const LotData* lotData = park().GetLotDataAtIndex(index);
        return {lotData->kind, PenLotData::PenOf(lotData)};
    }
    static int active() { return park().activeLotIndex(); }

    /// Through the offer's card and popup. Gives the pen that sold.
    PenData* Sell(int count) {
        const Ref<SellAnimalIncident> offer = Make<SellAnimalIncident>();
        // An ASSERT cannot stand here, because it returns without a value and this function has
        // one to give.
        EXPECT_TRUE(Core::incidentManager->Run(offer));
        offer->sellCount = count;
        Wait(1);
        TapSprite("UI/Cards/Card_SellAnimal");
        Press("Sell " + offer->penData->animalData->titlePlural);
        return offer->penData;
    }
    static void Give(const PenData* pen, int count) {
        ASSERT_TRUE(Gift::Parse(fmt::format("animal:{}:{}", pen->animalData->slug, count))->Grant());
    }

    /// At rest on the lot, where it came without a slide.
    void ExpectViewOn(const Shown& lot, const std::string& when) {
        EXPECT_EQ(ShownAt(active()), lot) << when;
        EXPECT_EQ(park().scrollX(), LotLeft(active())) << when;
        // The spring trails the strip, so a gap between the two would reveal that the rebuild had
        // moved the view in a way the player could see.
        EXPECT_NEAR(park().springX(), park().worldContainer->x(), 1) << when << ": the mirror ball swings";
        EXPECT_THAT(Reported("sound", "path"), testing::Not(testing::Contains("Audio/FX/InVivar/Slide"))) << when;
    }
};

TEST_F(ParkStripRebuild, ALotThatComesOrGoesOnTheLeftLeavesTheViewOnItsLot) {
    struct Case {
        const char* name;
        // A function rather than a number, since the index has to be worked out when the case
        // runs, after earlier cases have taken the time machine away and brought it back.
        std::function<int()> standOn;
        /// 1 where the lot in view is the one that goes.
        int shownAfter;
    };
    Open(SaveBuilder().Region("Farm", 11));
    ASSERT_GT(park().timeMachineIndex, 0);
    for (const Case& stand :
         {Case{"the entrance", [] { return park().entranceIndex; }, 0},
          {"a pen", [] { return park().entranceIndex + 2; }, 0},
          {"the end", [] { return park().endIndex; }, 0},
          {"the time machine, on its right neighbour", [] { return park().timeMachineIndex; }, 1}}) {
        JumpTo(stand.standOn());
        Wait(2);
        // Taken before the sale. Someone standing on the time machine should end up on its right
        // neighbour, hence the offset of 1, and stay there when the machine returns.
        const Shown shown = ShownAt(active() + stand.shownAfter);
        // Read and thrown away, so that sounds from before the sale do not count in ExpectViewOn.
        Reported("sound", "path");
        // 11 less 2 leaves 9, under the ten the time machine needs; the gift of 2 further down
        // restores it.
        const PenData* pen = Sell(2);
        ASSERT_FALSE(park().IsLotOfKind(park().timeMachineIndex, LotKind::TimeMachine)) << stand.name;
        ExpectViewOn(shown, std::string(stand.name) + ", as the time machine goes");
        if (shown.kind == LotKind::Entrance) {
            ASSERT_TRUE(Sees("START A GROOVA PARTY!"));
            EXPECT_EQ(Label("START A GROOVA PARTY!").x, 0);
        }

        Give(pen, 2);
        Frames(1);
        ASSERT_TRUE(park().IsLotOfKind(park().timeMachineIndex, LotKind::TimeMachine)) << stand.name;
        ExpectViewOn(shown, std::string(stand.name) + ", as it comes back");
    }
}

TEST_F(ParkStripRebuild, ADragGoesOnWithItsLotWhenAGardenComes) {
    Open(SaveBuilder().Region("Farm", 11));
    const Shown entrance = ShownAt(park().entranceIndex);
    Down(40, 40);
    Move(30, 40);
    Move(10, 40);
    // 11 and 14 make 25, which fills the pen and brings the garden while the finger is still down.
    Give(Core::vivarData->penDatas.front(), 14);
    Frames(1);
    ASSERT_TRUE(park().IsLotOfKind(park().adminIndex + 1, LotKind::Garden));
    EXPECT_EQ(ShownAt(active()), entrance);
    // The finger has moved 30 but the strip only 20: the first step, 40 to 30, starts the drag,
    // and scrolling counts from there.
    EXPECT_EQ(park().scrollX(), LotLeft(park().entranceIndex) + 20);
    Move(20, 40);
    // Holding still before letting go keeps the release from being a flick, so the strip falls
    // back to the entrance.
    Wait(0.5);
    Up();
    Wait(1);
    ExpectViewOn(entrance, "after the drag");
}

TEST_F(ParkStripRebuild, TheKeeperGreetsTheNeighbourThatTakesTheViewButNotALotThatOnlyMoved) {
    constexpr const char* BALLOON = "It's time to go\nrescue some animals.";
    Open(SaveBuilder().Region("Farm", 11));
    // With this tutorial set back to its start the keeper has something to say on reaching the
    // helipad.
    Core::playerData->tutorialAccounts.Set("Balloon", 0);
    JumpTo(park().timeMachineIndex);
    Sell(2);
    ASSERT_TRUE(park().IsLotOfKind(active(), LotKind::Helipad));
    Expect(BALLOON);

    const int helipad = park().helipadIndex;
    Give(Core::vivarData->penDatas.front(), 14);
    ASSERT_EQ(park().helipadIndex, helipad + 1);
    // These pages take the keeper's talk to its end. If the helipad's shift by one index were
    // taken for an arrival, the talk would open again.
    for (const char* page : {"Next!", "Next!", "Next!", "Ok!"})
        Press(page);
    Wait(1);
    EXPECT_FALSE(Sees(BALLOON));
}

TEST_F(ParkStrip, ReplacingALotKeepsItsBarAndAStaleLotReplacesNothing) {
    OpenWithPens(1);
    const LotData* lotData = park().GetLotDataAtIndex(3);
    Lot* old = lotData->lot();
    const Footer* footer = lotData->footer();
    park().RemoveAndReplaceLot(old, false);
    const Lot* replacement = lotData->lot();
    EXPECT_NE(replacement, old);
    EXPECT_EQ(lotData->footer(), footer);

    park().RemoveAndReplaceLot(old, false);
    EXPECT_EQ(lotData->lot(), replacement);
}

TEST_F(ParkStrip, ASlideEndsWithItsPark) {
    OpenWithPens(20);
    // Holds the old park past its replacement so that its scroll position can still be read. A
    // slide still running would move it during the wait.
    const Ref<VivarSection> old = &park();
    old->GoToLot(old->endIndex, false);
    Core::sectionManager->ForceShowSection(SectionType::Vivar);
    ASSERT_TRUE(WaitUntil([&] { return VivarSection::instance != old; }));
    const float stoppedAt = old->scrollX();
    Wait(1);
    EXPECT_EQ(old->scrollX(), stoppedAt);
    EXPECT_EQ(Core::backgroundStage->GetChildCount(), 3);
}

TEST_F(ParkStrip, TheCrowdFadesOutWhenItsParkGoes) {
    OpenWithPens(2);
    const Ref<SoundSource> murmur = park().ambience();
    ASSERT_TRUE(murmur);
    ASSERT_TRUE(murmur->isPlaying());
    const float volume = murmur->volume();
    Core::sectionManager->ForceShowSection(SectionType::Vivar);
    ASSERT_TRUE(WaitUntil([&] { return park().ambience() != murmur; }));
    Wait(0.5);
    // Half a second in, the murmur is quieter but audible; by 1.1 seconds it is silent. A cut or a
    // sound left running would fail one of these checks.
    EXPECT_GT(murmur->volume(), 0);
    EXPECT_LT(murmur->volume(), volume);
    Wait(0.6);
    EXPECT_EQ(murmur->volume(), 0);
}

TEST_F(ParkStrip, AWorkersBubbleGoesWithTheirLot) {
    OpenWithPens(5);
    JumpTo(park().endIndex);
    const auto findWorkersBubble = [] {
        for (FNode* bubble : park().bubbleContainer->children()) {
            // The bubble is known by its place alone: inside the end lot and more than 60 above
            // the lot's base line.
            if (bubble->x() > LotLeft(park().endIndex) + Config::LOT_X && bubble->y() > Config::LOT_Y + 60)
                return bubble;
        }
        return static_cast<FNode*>(nullptr);
    };
    // Waiting first for no bubble means the next one has only just appeared, so it does not run
    // out by itself during the 0.7 seconds below.
    ASSERT_TRUE(WaitUntil([&] { return !findWorkersBubble(); }, 60));
    ASSERT_TRUE(WaitUntil(findWorkersBubble, 60));
    const Ref<FNode> bubble = findWorkersBubble();
    // As a tween would.
    const Ref<Lot> keptAlive = park().GetLot<Lot>(park().endIndex);
    // The lot is still referenced, so its destructor does not run; the bubble has to go because
    // the lot left the strip.
    JumpTo(0);
    Wait(0.7);
    EXPECT_FALSE(bubble->isOnStage());
}

TEST_F(ParkStrip, JumpingFromEndToEndLeavesNothingBehind) {
    Open(SaveBuilder().Pens(84, 25).Party(8h).EditPen([](PenData& pen) {
        pen.hatSet.ParseString("S12;c13");
        pen.decorSet.ParseString("S;T;u;F");
    }));
    // Crowds are random, so a single count says little; a leak adds up.
    const auto fewestObjectsOver = [this](int rounds) {
        std::size_t fewest = SIZE_MAX;
        for (int round = 0; round < rounds; round++) {
            for (const int index : {park().endIndex - 1, park().entranceIndex, 0}) {
                // Rounds 0, 4 and 8 slide and the others jump, so both ways of travelling are
                // exercised.
                park().GoToLot(index, round % 4 != 0);
                Wait(0.6);
                if (const auto visitors = park().crowd.visitors(); !visitors.empty()) {
                    park().crowd.CreateTip(*visitors.front());
                    park().crowd.Speak({.lotIndex = index, .getSaying = [] { return "HELLO"; }});
                }
            }
            fewest = std::min(fewest, stats().objects);
        }
        return fewest;
    };
    // These rounds come before the baseline, so that objects made once on first use are not
    // mistaken for a leak.
    fewestObjectsOver(6);
    const std::size_t objects = fewestObjectsOver(4);
    const std::size_t blockingRects = park().visitorArea->blockingRects().size();
    fewestObjectsOver(10);
    EXPECT_LT(fewestObjectsOver(4), objects + 100);
    EXPECT_EQ(park().visitorArea->blockingRects().size(), blockingRects);
    // The rounds end on lot 0, which has a neighbour on one side only, so two lots live instead of
    // three.
    EXPECT_EQ(Core::backgroundStage->GetChildCount(), 2);
}

TEST_F(ParkStrip, TheEntranceFollowsThePartyAndTheToyShop) {
    Open(SaveBuilder().Pens(1).Party(10s));
    Expect("RUSH THE PARTY!", 0);
    EXPECT_FALSE(Sees("START A GROOVA PARTY!"));
    Expect("START A GROOVA PARTY!", 10);
    EXPECT_FALSE(Sees("GROOVA\nLIGHTING"));

    const std::size_t before = park().visitorArea->blockingRects().size();
    for (const bool areToysUnlocked : {true, false}) {
        Core::playerData->areToysUnlocked = areToysUnlocked;
        Frames(2);
        // The bool adds as 0 or 1: the unlocked toy shop blocks one more rectangle for visitors,
        // and locking it gives that back.
        EXPECT_EQ(park().visitorArea->blockingRects().size(), before + areToysUnlocked);
    }

    Core::playerData->tutorialAccounts.Set("FiveAnimal", 0);
    Press("START A GROOVA PARTY!");
    Expect("Groovas aren't available yet.\n\nCome back when your vivar\nhas more animals!");
}

TEST_F(ParkStrip, AMapTileJumpsOnATapButNotOnADrag) {
    Open(SaveBuilder().Pens(12).Pen("sheep").AwakeFor(5s));
    OpenMap();
    EXPECT_FALSE(SeesSprite("Minimap/Badge_Asleep"));
    EXPECT_TRUE(WaitUntil([this] { return SeesSprite("Minimap/Badge_Asleep"); }));

    const drive::Seen before = Sprite("Minimap/Plot_Helipad");
    // Seven units scroll the map and leave the park where it is. The later drag of five still
    // passes for a tap and jumps to the helipad.
    Drag(before.x + 4, before.y, before.x - 3, before.y, 1);
    Wait(1);
    const drive::Seen after = Sprite("Minimap/Plot_Helipad");
    EXPECT_LT(after.x, before.x - 6);
    EXPECT_EQ(park().activeLotIndex(), ENTRANCE);

    Drag(after.x + 2, after.y, after.x - 3, after.y, 0.2);
    EXPECT_EQ(park().activeLotIndex(), park().helipadIndex);
    TapSprite("Minimap/Plot_Entrance");
    EXPECT_EQ(park().activeLotIndex(), park().helipadIndex) << "a closing map took a tap";
}

TEST_F(ParkStrip, ThreeTapsInARowOnTheBusStartTheRoadGame) {
    OpenWithPens(0);
    JumpTo(0);
    const drive::Seen bus = Sprite("Bus/bus");
    const auto tapBus = [&](int times) {
        for (int i = 0; i < times; i++)
            Tap(bus);
        Wait(1);
        return Core::sectionManager->currentSectionType();
    };
    EXPECT_EQ(tapBus(2), SectionType::Vivar);
    // The pause breaks the row, so two taps and two more do not add up to three.
    Wait(3.1);
    EXPECT_EQ(tapBus(2), SectionType::Vivar);

    Core::popupManager->Show<NonDismissablePopup>("In the way");
    Wait(0.5);
    // A tap on the popup does not count, or it would have been the third. Nor does it end the row:
    // after closing, one more tap starts the game.
    EXPECT_EQ(tapBus(1), SectionType::Vivar);
    Core::popupManager->CloseCurrentPopup();
    Wait(0.7);
    EXPECT_EQ(tapBus(1), SectionType::Bus);
}

TEST_F(ParkStrip, TheOfficeGrowsAndItsCarsChangeByTheMinute) {
    OpenWithPens(0);
    const auto parkedAt = [this] {
        // Going to the far end drops the office lot, so coming back builds it anew. Within the
        // same minute the cars must still match.
        JumpTo(park().endIndex);
        JumpTo(0);
        std::vector<std::pair<std::string, float>> parked;
        for (const drive::Seen& vehicle : Vehicles())
            parked.emplace_back(vehicle.name, vehicle.y);
        return parked;
    };
    const auto first = parkedAt();
    EXPECT_EQ(parkedAt(), first);
    Clock(60);
    EXPECT_NE(parkedAt(), first);

    EXPECT_TRUE(SeesSprite("Region/AdminLot/admin_building_Tiny"));
    for (const Tier& tier : std::span(Core::tierManager->tiers).first(11)) {
        Core::tierManager->currentTier = &tier;
        Frames(1);
        EXPECT_TRUE(SeesSprite("Region/AdminLot/admin_building_" + (tier.name == "Supreme" ? "Uber" : tier.name)));
    }
}

TEST(CarParkTest, TheBusNeedsTwoFreeBaysAndOneWithinReach) {
    using Bays = std::vector<float>;
    EXPECT_EQ(CarPark::PickBusBay(Bays{}), std::nullopt);
    EXPECT_EQ(CarPark::PickBusBay(Bays{50}), std::nullopt);
    EXPECT_EQ(CarPark::PickBusBay(Bays{50, 60}), 60);
    // One free bay is too few, and 50 with 60 gives 60. Here five are free, yet the second already
    // lies at 150, so no bay is picked.
    EXPECT_EQ(CarPark::PickBusBay(Bays{50, 150, 160, 170, 180}), std::nullopt);
}

} // namespace
