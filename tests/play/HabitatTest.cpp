/*
 * Plays the life of a pen in the park: building and hurrying, waking and sleeping, parties,
 * obstacles, hats, sayings and the report after an absence. Each test saves a park with the pen in
 * the wanted state, starts the game at that pen, and moves time on with frames or with the clock.
 * Results are read from three sides: the texts on screen, the entities of the active lot, and the
 * counters in Core. Lots are replaced when a pen changes state or the park is refreshed, so the
 * tests ask for the active lot again each time.
 */
#include "framework/mesh/FRepeatMeshSprite.h"
#include "framework/qv/QVStringExtensions.h"
#include "framework/scene/FStage.h"
#include "game/catalogue/TrophyType.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/ConfigSayings.h"
#include "game/core/economy/Accountant.h"
#include "game/core/scenery/SceneryLotData.h"
#include "game/core/style/KJColors.h"
#include "game/park/VivarSection.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/entities/PenBall.h"
#include "game/park/lots/habitat/ConstructionLot.h"
#include "game/park/lots/habitat/Hurrying.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/park/props/Trophies.h"
#include "game/ui/widgets/GlimPrice.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using namespace testing;
using namespace std::string_literals;

// Subclasses of the kind count too, and the order is that of the lot's area. The pointers are
// borrowed and are good only while the lot and its entities live.
template <typename Kind>
std::vector<Kind*> EntitiesOf(const EnclosedLot* lot) {
    std::vector<Kind*> found;
    for (Entity* entity : lot->entityArea->entities()) {
        if (auto* ofKind = dynamic_cast<Kind*>(entity))
            found.push_back(ofKind);
    }
    return found;
}

/// The colours of all the tiled strips of one element.
std::vector<Color> TintsOf(const FContainer* root, std::string_view elementName) {
    // Walks the tree depth first, so the colours come in drawing-tree order. It looks at the nodes
    // and not at the screen, so strips that are out of view are included.
    std::vector<Color> tints;
    for (FNode* child : root->children()) {
        if (auto* tiles = dynamic_cast<FRepeatMeshSprite*>(child); tiles && tiles->element()->name == elementName)
            tints.push_back(tiles->color());
        else if (auto* container = dynamic_cast<FContainer*>(child))
            std::ranges::copy(TintsOf(container, elementName), std::back_inserter(tints));
    }
    return tints;
}

class HabitatTest : public PlayTest {
protected:
    void StartAt(std::string_view animal) {
        Start();
        GoTo(animal);
    }

    void GoTo(std::string_view animal) {
        park()->GoToLot(park()->GetIndexOfPen(PenOf(animal)), true);
        Wait(0.5);
    }

    static VivarSection* park() { return VivarSection::instance; }

    // Looks up the active lot at the moment of the call. Asking for the other kind is how the
    // tests tell a building site from a finished pen.
    template <typename Kind = PenLot>
    static Kind* lot() {
        return park()->GetLot<Kind>(park()->activeLotIndex());
    }

    /// Stops just after an economy pass, so that the next is as far off as can be.
    void WaitForEconomy() {
        const std::int64_t lastPass = Core::playerData->ticks;
        WaitUntil([&] { return Core::playerData->ticks != lastPass; });
    }
};

TEST_F(HabitatTest, SleepingSheepWakeOnceAndTellOfThemselves) {
    SaveBuilder().TutorialsDone().Freed("sheep", 7).Pen("sheep", 12).Asleep().Write();
    StartAt("sheep");
    EXPECT_THAT(Texts(), IsSupersetOf({"SHEEP", "(ASLEEP)", "×12"}));
    EXPECT_THAT(EntitiesOf<AnimalEntity>(lot()), Each(Property(&Entity::penMode, PenMode::Sleeping)));

    const int xp = Core::playerData->xp;
    WaitForEconomy();
    // Both the button and the sprite over the pen wake it. Using both in a row must still give one
    // point of XP.
    Tap("WAKE UP!");
    TapSprite("UI/Misc/WakeUp");
    Expect("(AWAKE)");
    EXPECT_EQ(Core::playerData->xp, xp + 1);
    EXPECT_EQ(Core::statsData->GetCoinStat("wakeUpBonus"), 0);
    EXPECT_THAT(Texts(), IsSupersetOf({"14m 0s", "UNTIL SLEEP", "3.8", "COINS/MIN"}));
    Frames(2);
    EXPECT_THAT(EntitiesOf<AnimalEntity>(lot()), AllOf(SizeIs(12), Each(Property(&Entity::penMode, PenMode::Normal))));

    Tap("×12");
    Expect("Sheep Info");
    EXPECT_THAT(Texts(), IsSupersetOf({"COMMON"s, "12"s, "7"s, "3.8" + KJFonts::COIN_WITH_SPACE,
                                       "0" + KJFonts::COIN_WITH_SPACE}));
    // At 3.8 coins a minute the first coin takes just under 16 seconds, so 17 are enough.
    Expect("1" + KJFonts::COIN_WITH_SPACE, 17);
    EXPECT_TRUE(Sees("14m 0s"));
    Back();
    ExpectGone("Sheep Info");
}

TEST_F(HabitatTest, TheBarShowsTheHerdAsItWasWhenTheBarWasBuilt) {
    SaveBuilder().TutorialsDone().Pen("pig", 4).Write();
    StartAt("pig");
    EXPECT_THAT(Texts(), IsSupersetOf({"×4", "LEVEL 1"}));
    // The fifth pig reaches level 2 in the data at once, but the texts follow only when Refresh()
    // builds the bar again.
    Core::vivarData->AddAnimalToVivar(Core::animalPedia->GetAnimalWithSlug("pig"));
    Wait(1);
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"×4", "LEVEL 1"}), Not(Contains("×5"))));
    park()->Refresh();
    Frames(1);
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"×5", "LEVEL 2"}), Not(Contains("×4"))));
}

TEST_F(HabitatTest, ABonusIsPaidOnceAndAPenThatFallsAsleepUnseenCanBeWokenAgain) {
    SaveBuilder().TutorialsDone().Pen("sheep").Asleep().EditPen([](PenData& pen) { pen.wakeUpBonus = 1; }).Write();
    StartAt("sheep");
    WaitForEconomy();
    TapSprite("UI/Misc/WakeUp");
    // The hour is far longer than the pen stays awake, so it is asleep again by the next look. The
    // bonus of the first waking must still be paid, and the second waking must add nothing.
    Clock(3600);
    Wait(4);
    const int bonus = Core::statsData->GetCoinStat("wakeUpBonus");
    EXPECT_THAT(bonus, AllOf(Ge(25), Le(99)));

    Tap("WAKE UP!");
    Expect("(AWAKE)");
    Wait(4);
    EXPECT_EQ(Core::statsData->GetCoinStat("wakeUpBonus"), bonus);
}

TEST_F(HabitatTest, ADoubleTapHurriesOnceWhicheverFrameTheEconomyRunsOn) {
    // Shifts the taps by 0 to 9 frames against the economy's beat, so that a pass falls before,
    // between and after them. Each round has its own save and quits at the end.
    for (int phase = 0; phase < 10; phase++) {
        SCOPED_TRACE(phase);
        SaveBuilder().TutorialsDone().Glim(20).Pen("fox").Building(110min).Write();
        StartAt("fox");
        Frames(phase);
        ASSERT_TRUE(lot<ConstructionLot>());
        EXPECT_THAT(Texts(), IsSupersetOf({"(BUILDING)"s, "UNTIL READY"s, GlimPrice(6)}));
        const int xp = Core::playerData->xp;
        // The place is kept from before the first tap, so the second lands on the same spot even
        // if the button has gone by then.
        const drive::Seen hurry = Label("HURRY!");
        Events();
        Tap(hurry);
        Tap(hurry);
        EXPECT_THAT(Reported("sound", "path"), Contains("Audio/FX/UI/ButtonTap").Times(1))
            << "a paid button took a tap";
        // A direct second purchase is refused as well, so the price of 6 is taken once and 20
        // becomes 14.
        EXPECT_FALSE(Hurrying::Buy(*PenOf("fox")));
        Expect("(AWAKE)");
        Frames(1);
        EXPECT_TRUE(lot());
        EXPECT_FALSE(Sees("HURRY!"));
        EXPECT_EQ(Core::playerData->glim, 14);
        EXPECT_EQ(Core::statsData->GetGlimStat("hurryPen_fox"), -6);
        EXPECT_EQ(Core::playerData->xp, xp + 5);
        Quit();
    }
}

TEST_F(HabitatTest, ADearHurryAsksFirstAndChargesNothingForABuildThatEndedMeanwhile) {
    // The longer build costs 10 and brings up a question, unlike the 6 of a fox pen that is
    // charged at once. The 30 glim would cover a second charge, so one would show in the balance.
    SaveBuilder().TutorialsDone().Glim(30).Pen("bear").Building(4h).Pen("sasquatch").Building(3h + 10s).Write();
    StartAt("sasquatch");
    Tap("HURRY!");
    Expect("Hurry construction?");
    Expect("Are you sure you want to\nspend 10 GROOVAGLIM to finish\nthe Sasquatch habitat\nconstruction now?");
    Press("Cancel");
    Wait(0.5);
    EXPECT_EQ(Core::playerData->glim, 30);

    // The answer holds even when the bar that asked has gone.
    Tap("HURRY!");
    park()->Refresh();
    Press("Ok!");
    Expect("(AWAKE)");
    EXPECT_EQ(Core::playerData->glim, 20);

    GoTo("bear");
    Tap("HURRY!");
    // The build runs out while the question is still open. Accepting it then has nothing to hurry,
    // and the balance stays at 20.
    Clock(4 * 3600);
    Press("Ok!");
    EXPECT_EQ(Core::playerData->glim, 20);
}

TEST_F(HabitatTest, AHurryThatIsNotAllowedSaysWhyAndChargesNothing) {
    for (const bool isProtected : {false, true}) {
        // Hurrying costs 6. With 5 the price is the obstacle; with 6 it is covered, so only
        // Protected Mode can be the reason for the refusal.
        const int glim = isProtected ? 6 : 5;
        SaveBuilder().TutorialsDone().Glim(glim).Pen("fox").Building(110min).Write();
        StartAt("fox");
        Core::settingsData->toddlerModeOn = isProtected;
        Tap("HURRY!");
        Expect("Ok!");
        EXPECT_EQ(Sees("Protected Mode is On"), isProtected);
        EXPECT_EQ(Core::playerData->glim, glim);
        EXPECT_TRUE(lot<ConstructionLot>());
        Quit();
    }
}

TEST_F(HabitatTest, ASiteKeepsItsLayoutAndOneThatWasDroppedInItsLastFrameReplacesNothing) {
    SaveBuilder().TutorialsDone().Pen("fox").Building(1h).Write();
    StartAt("fox");
    // Looks up the site on every call, so that the same function measures the site before and
    // after it is rebuilt.
    const auto propPlaces = [] {
        std::vector<QVRect> places;
        for (const CollidableEntity* prop : EntitiesOf<CollidableEntity>(lot<ConstructionLot>()))
            places.push_back(prop->hitRect());
        return places;
    };
    const std::vector<QVRect> places = propPlaces();
    EXPECT_THAT(places, Not(IsEmpty()));

    // It listens before the next site does, and so acts earlier in the frame.
    auto* meddler = park()->AddNew<FContainer>();
    // Finishes the build and replaces the site within one frame, then removes itself so that this
    // happens once. The old site may still get its update in that frame, with its time run out.
    meddler->ListenForUpdate({meddler, [meddler] {
                                  PenOf("fox")->buildTimer.ticksLeft = 0;
                                  park()->Refresh();
                                  meddler->RemoveFromContainer();
                              }});
    park()->Refresh();
    EXPECT_EQ(propPlaces(), places);
    EXPECT_THAT(EntitiesOf<WorkerEntity>(lot<ConstructionLot>()), SizeIs(AllOf(Ge(7), Le(14))));

    Events();
    Frames(1);
    // One finished pen, and it is the active one: the dropped site must neither put up a second
    // lot nor play the sound for a finished build.
    EXPECT_THAT(park()->GetVisibleLots<PenLot>(), ElementsAre(lot()));
    EXPECT_THAT(Reported("sound", "path"), Not(Contains("Audio/FX/InVivar/BonusPing")));
}

TEST_F(HabitatTest, APenThatGoesFromAPartyStraightToSleepLightsItsWalkwayAgain) {
    SaveBuilder().TutorialsDone().Party(1min).Pen("sheep", 3).Write();
    StartAt("sheep");
    const std::string ground = PenOf("sheep")->animalData->region->theme.empty;
    EXPECT_THAT(TintsOf(lot(), "Walls/fence"), ElementsAre(KJColors::GROOVA_TINT));
    EXPECT_THAT(TintsOf(Core::backgroundStage, ground), ElementsAre(KJColors::GROOVA_TINT));

    // Jumps past both the party and the waking time, so the pen never passes through its ordinary
    // awake look, in which the party's tint might have been cleared.
    Clock(3600);
    Expect("(ASLEEP)");
    Wait(1);
    EXPECT_THAT(TintsOf(Core::backgroundStage, ground), ElementsAre(KJColors::SLEEP_TINT));
    EXPECT_THAT(TintsOf(lot(), "Walls/fence"), ElementsAre(Color::white));
    EXPECT_THAT(TintsOf(Core::backgroundStage, "Walls/concrete"), Each(Color::white));
}

TEST_F(HabitatTest, ObstaclesComeWithTheLevelsAndGiveWayToTheTrophyAndDecorations) {
    SaveBuilder().TutorialsDone().Freed("sheep", 39).Pen("sheep").Write();
    StartAt("sheep");
    PenData* pen = PenOf("sheep");
    // Changes the herd without building a new lot, so that UpdateDecor() alone has to add and
    // remove the props.
    const auto propsWith = [&](int count) {
        pen->count = count;
        lot()->UpdateDecor();
        return EntitiesOf<CollidableEntity>(lot());
    };
    // The trophy's cell and that of the front left decoration come last.
    auto& cells = pen->sceneryLotData->collidableCells;
    // All seven cells start out alike, and two are then moved to where the trophy and a decoration
    // will stand. Being last, they are used only when the herd is large enough for seven
    // obstacles.
    cells.assign(7, {{7, 0}, 0});
    cells[5] = {{4, 8}, 0};
    cells[6] = {{2, 4}, 0};
    EXPECT_THAT(propsWith(4), SizeIs(2));
    EXPECT_THAT(propsWith(10), SizeIs(4));
    EXPECT_THAT(propsWith(25), SizeIs(7));
    EXPECT_THAT(EntitiesOf<TrophyEntity>(lot()), IsEmpty());

    // The save has 39 freed sheep, and this fortieth one earns the trophy.
    Core::statsData->SetStat("freeAni_sheep", 40);
    pen->decorSet.ParseString(";T;T;");
    std::vector<Vector2> places;
    for (const CollidableEntity* prop : propsWith(25))
        places.push_back(prop->GetPosition());
    // Two of the seven obstacles give way, which leaves five. The trophy and the decorations in
    // slots 1 and 3 make three more, and they come first, so cutting the list to three keeps just
    // those.
    ASSERT_THAT(places, SizeIs(3 + 5));
    places.resize(3);
    EXPECT_THAT(places, ElementsAre(Vector2{72, 127}, Vector2{104, 186}, Vector2{40, 78}));
    EXPECT_THAT(EntitiesOf<TrophyEntity>(lot()), SizeIs(1));
}

TEST_F(HabitatTest, HatsGoRoundTheHerdButPassOverTheAnimalsOfAnIncident) {
    SaveBuilder().TutorialsDone().Pen("sheep", 8).Write();
    StartAt("sheep");
    PenData* pen = PenOf("sheep");
    const HatData* cap = Core::hatter->FindHatForName("BaseballHat");
    const HatData* halo = Core::hatter->FindHatForName("Halo");
    pen->hatSet.ModifyHatCount(cap, 4);
    pen->toy = Core::toyManager->FindToyDataForName("Baseball");

    const AnimalData* pig = Core::animalPedia->GetAnimalWithSlug("pig");
    // Built by hand and never put into the park, so the test must destroy it itself. The hats and
    // the toy are set beforehand, as the lot reads them while it is built.
    PenLot* habitat = Make<PenLot>(pen, lot()->index, PenMishap{.missingCount = 2, .strays = {pig}, .lostHat = halo});
    const auto hats = [&] {
        std::vector<const HatData*> worn;
        for (const AnimalEntity* animal : habitat->animals())
            worn.push_back(animal->hatData());
        return worn;
    };
    EXPECT_TRUE(habitat->animals()[0]->isMissing());
    // Eight sheep less two missing plus one stray make seven. The first two entries belong to the
    // incident: one has no hat and the other the lost halo. The four caps go to the next four, and
    // the last animal stays bare. With one cap fewer, the last wearer loses it and the others keep
    // theirs.
    EXPECT_THAT(hats(), ElementsAre(nullptr, halo, cap, cap, cap, cap, nullptr));
    pen->hatSet.ModifyHatCount(cap, -1);
    habitat->UpdateHats();
    EXPECT_THAT(hats(), ElementsAre(nullptr, halo, cap, cap, cap, nullptr, nullptr));
    EXPECT_EQ(habitat->animals().back()->ball.get(), EntitiesOf<PenBall>(habitat).at(0));

    // Blocks the whole area, so that there is no free place left. The animal must be added all the
    // same.
    habitat->entityArea->AddBlockingRect(habitat->entityArea->bounds);
    habitat->AddAnimal(pig, 20);
    EXPECT_THAT(habitat->animals(), SizeIs(8));
    habitat->Destroy();
}

TEST_F(HabitatTest, AnimalsShoutAtAPartyAndVisitorsRemarkOnTheirHats) {
    SaveBuilder().TutorialsDone().Party(1h).Pen("sheep", 5).Write();
    StartAt("sheep");
    PenData* pen = PenOf("sheep");
    std::vector<std::string> shouts;
    for (const auto& saying : pen->animalData->sayings.items)
        shouts.push_back(saying.thing + "!!");
    EXPECT_TRUE(WaitUntil([&] { return Value(Texts(), Contains(AnyOfArray(shouts))); }, 11));

    pen->hatSet.ModifyHatCount(Core::hatter->FindHatForName("Halo"), 1);
    // Sayings are picked at random, so the share is measured over 1000 and the limits are wide:
    // between 5 and 20 in a hundred may mention the hat.
    std::vector<std::string> heard(1000);
    std::ranges::generate(heard, [] { return lot()->GetVisitorSaying(); });
    EXPECT_THAT(heard, Contains(HasSubstr("HALO")).Times(AllOf(Gt(50), Lt(200))));
    EXPECT_THAT(heard, Contains(Config::PEN_COMMON_VISITOR_GROOVA_SAYINGS.items[0].thing));
}

TEST_F(HabitatTest, TheAwayReportShowsTheLatestReturnAndInterruptsNothing) {
    SaveBuilder().TutorialsDone().Party(24h).Away(2h).Pen("horse").Write();
    Start();
    Expect("While you were away...");
    Expect("1,200 ");
    // The clock moves between Pause() and Resume(), so the game sees the hours as time away and
    // not as play.
    const auto comeBackAfter = [this](double hours) {
        Pause();
        Clock(hours * 3600);
        Resume();
        Wait(1);
    };
    // The horse earns 600 an hour, 1,200 for the first two. The new report shows 1,800 for these
    // three hours alone, not 3,000 for all five. The party of 24 hours outlasts every absence
    // here.
    comeBackAfter(3);
    Expect("1,800 ");
    Back();
    ExpectGone("While you were away...");

    GoTo("horse");
    // Opens the pen's popup, so that the next return finds the screen taken. The report must not
    // come up after that popup is closed either.
    Tap("×1");
    comeBackAfter(1);
    Press("Ok!");
    Wait(1);
    EXPECT_FALSE(Sees("While you were away..."));
}

} // namespace
