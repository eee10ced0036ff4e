/*
 * Plays the park's incidents: which kinds may start and when, which pens they choose, what they
 * pay and how they end. Some tests leave the choice to the manager, through its timer or
 * StartIncident; others build one incident, hand it to Run and play it through its card and popups
 * by tapping, or just read the values it was built with. All of them work on the live state in
 * Core and VivarSection::instance, so the game has to be started before a helper is used.
 */
#include "framework/sprites/FSprite.h"
#include "game/events/cards/CardManager.h"
#include "game/events/incidents/HappyEventIncident.h"
#include "game/events/incidents/HappyEventPopup.h"
#include "game/events/incidents/IncidentManager.h"
#include "game/events/incidents/LostHatIncident.h"
#include "game/events/incidents/MissingAnimalIncident.h"
#include "game/events/incidents/SellAnimalIncident.h"
#include "game/park/VivarSection.h"
#include "game/park/entities/AnimalEntity.h"
#include "game/park/lots/habitat/PenLot.h"
#include "game/ui/popups/PopupManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

#include <set>
#include <typeindex>

namespace {

using namespace testing;

class IncidentsTest : public PlayTest {
protected:
    // Glim is set to 0 so that a test decides for itself when the player can afford something, as
    // the one that buys a found hat does.
    void StartWith(int numPens, int countPerPen) {
        SaveBuilder().TutorialsDone().Glim(0).Pens(numPens, countPerPen).Write();
        Start();
        Wait(1);
    }

    // Passes by the timer and the manager's own choice of kind. Ref is written with leading colons
    // because gMock has a testing::Ref too, and the using directive above would make the bare name
    // ambiguous.
    template <typename Kind>
    static ::Ref<Kind> Begin() {
        Kind* incident = Make<Kind>();
        EXPECT_TRUE(Core::incidentManager->Run(incident));
        return incident;
    }

    // The first wait lets the card appear, the second lets what it opens come up before the test
    // reads or presses anything there.
    void TapCard(const std::string& face) {
        Wait(1);
        TapSprite("UI/Cards/Card_" + face);
        Wait(1);
    }

    PenLot* Visit(const PenData* pen) {
        VivarSection* park = VivarSection::instance;
        park->GoToLot(park->GetIndexOfPen(pen), true);
        Wait(0.5);
        return park->GetLot<PenLot>(park->activeLotIndex());
    }

    /// Goes to the pen and taps the first of its animals that waits for that.
    ::Ref<AnimalEntity> Find(const PenData* pen) {
        // The tap can send a stray home and so change this list, which is why the loop is left
        // right after it. Where two strays share a pen, the next call finds the second.
        for (::Ref<AnimalEntity> animal : Visit(pen)->animals()) {
            if (animal->isMissing() || animal->isWearingLostHat()) {
                const Vector2 spot = animal->mainSprite->LocalToGlobal({0, 3});
                Tap(spot.x, spot.y);
                return animal;
            }
        }
        // Throwing ends the test here with a reason, where a null result would only fail later in
        // the caller.
        throw std::runtime_error("Nobody is marked here");
    }

    static Incident* current() { return Core::incidentManager->currentIncident; }
    static Ticks wait() { return Ticks(Core::playerData->incidentTimer.ticksLeft); }
    // The two seconds below 4 minutes allow for the time a test lets pass after the wait was set.
    // Tests first put the timer at a value outside this range, such as 0 or 1 h, where they must
    // tell a new wait from the old one.
    static auto IsAFreshWait() { return AllOf(Gt(4min - 2s), Le(11min)); }
};

TEST_F(IncidentsTest, ALargerParkGetsMoreKinds) {
    StartWith(16, 12);
    const std::type_index happy = typeid(HappyEventIncident), missing = typeid(MissingAnimalIncident),
                          hat = typeid(LostHatIncident), offer = typeid(SellAnimalIncident);
    // A copy, since the loop cuts the live list down and fills it again from this one for each
    // size.
    const auto allPens = Core::vivarData->penDatas;
    for (const auto& [numPens, expected] :
         std::map<int, std::set<std::type_index>>{{5, {}},
                                                  {6, {happy}},
                                                  {10, {happy}},
                                                  {11, {happy, missing, hat}},
                                                  {15, {happy, missing, hat}},
                                                  {16, {happy, missing, hat, offer}}}) {
        Core::vivarData->penDatas.assign(allPens.begin(), allPens.begin() + numPens);
        std::set<std::type_index> seen;
        // The kind varies from call to call, so many calls are needed to see them all: even one
        // that came up once in ten would be missed with a chance of 0.9^100, about 0.003%. With 5
        // pens the expected set is empty, so all hundred calls have to return false.
        for (int i = 0; i < 100; i++) {
            if (Core::incidentManager->StartIncident())
                seen.emplace(typeid(*current()));
        }
        EXPECT_EQ(seen, expected) << numPens << " pens";
    }
}

TEST_F(IncidentsTest, OneStartsWhenTheWaitIsOverAndHoldsUpTheNext) {
    SaveBuilder()
        .TutorialsDone()
        .Pens(16, 12)
        .Edit([] { Core::playerData->incidentTimer.ticksLeft = Ticks(20s).count(); })
        .Write();
    Start();
    // The 20 s run out well before, yet nothing has started at 29 s and something has at 31 s: the
    // manager looks at the timer only at intervals. Checks 15 s apart, for instance, would come at
    // 15 s, too early, and then at 30 s.
    Wait(29);
    EXPECT_EQ(current(), nullptr);
    Wait(2);
    const ::Ref<Incident> first = current();
    ASSERT_NE(first, nullptr);

    // The timer has run out again, but the running incident must keep its place through the next
    // check too.
    Core::playerData->incidentTimer.ticksLeft = 0;
    Wait(16);
    EXPECT_EQ(current(), first);
    first->End();
    Wait(1);
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(Core::cardManager->IsShowing());
    EXPECT_THAT(wait(), IsAFreshWait());
}

// The 16 pens are still being built, and the pen with two sheep already has a hat, so no kind
// finds a place. The failed try has to set the timer anew as well, or it would stay run out.
TEST_F(IncidentsTest, WithoutAFittingPenANewWaitBegins) {
    SaveBuilder()
        .TutorialsDone()
        .Pens(16, 20)
        .Building(9h)
        .Pen("sheep", 2)
        .Edit([] { PenOf("sheep")->hatSet.ParseString("82"); })
        .Write();
    Start();
    Wait(16);
    EXPECT_EQ(current(), nullptr);
    EXPECT_THAT(wait(), IsAFreshWait());
}

TEST_F(IncidentsTest, AmountsFollowTheTripPriceAndTheRarity) {
    SaveBuilder().TutorialsDone().Pen("sheep", 11).Write();
    Start();
    struct Case {
        const char* region;
        const AnimalRarity* rarity;
        float happyFactor, offerFactor;
    };
    for (const Case& c : {Case{"Dino", &AnimalRarity::Common, 1, 1}, Case{"Dino", &AnimalRarity::Rare, 1.5f, 1.5f},
                          Case{"Dino", &AnimalRarity::Timeless, 2, 1}, Case{"Mars", &AnimalRarity::Mythical, 2, 2}}) {
        const RegionData* region = Core::animalPedia->GetRegionWithSlug(c.region);
        // With a single pen in the park, the incidents built below have no other to choose, so the
        // amounts depend on this region and rarity alone. It needs animals and a finished building
        // to be eligible.
        Core::vivarData->penDatas = {Make<PenData>(region->GetAnimalsWithRarity(c.rarity).front())};
        Core::vivarData->penDatas[0]->count = 11;
        Core::vivarData->penDatas[0]->buildTimer.ticksLeft = 0;
        const int price = region->GetExploreCost() * (region->isSpaceRegion ? 1000 : 1);
        // Accepts multiples of the step from `least` up to, but not including, one step past
        // `most`. Where both bounds are equal, that leaves just the amount rounded up: for 600 in
        // steps of 250, only 750 passes.
        const auto isPaid = [](double least, double most, int step) {
            return AllOf(Ge(least), Lt(most + step), ResultOf([step](int coins) { return coins % step; }, 0));
        };

        const double windfall = price * c.happyFactor / 2;
        EXPECT_THAT(Make<HappyEventIncident>()->coins, isPaid(windfall, windfall, 250));
        const double reward = price / (region->isSpaceRegion ? 10.0 : 4.0);
        EXPECT_THAT(Make<LostHatIncident>()->rewardCoins, isPaid(reward, reward, 250));
        // The number for sale and the price differ between offers, hence the repeats. Two animals
        // at a price of 1000 and a factor of 1 are worth 1500, so the offer must lie between 4500
        // and 6000, give or take the rounding up. A count outside 1 to 3 makes at() throw.
        for (int i = 0; i < 20; i++) {
            const auto* offer = Make<SellAnimalIncident>();
            const double worth = price * c.offerFactor * std::array{1.0, 1.5, 2.0}.at(offer->sellCount - 1);
            EXPECT_THAT(offer->coins, isPaid(3 * worth, 4 * worth, region->isSpaceRegion ? 1000 : 250));
        }
    }
}

TEST_F(IncidentsTest, AHappyEventOnTheFarmPays250Once) {
    StartWith(6, 4);
    Begin<HappyEventIncident>();
    TapCard("Happy");
    Back();
    Wait(0.5);
    // The place is remembered so that the second tap lands on the same spot even after the button
    // has gone; looking for the text again would find nothing to tap.
    const drive::Seen collect = Label("+250" + KJFonts::COIN_WITH_SPACE);
    Tap(collect);
    Tap(collect);
    EXPECT_EQ(Core::statsData->GetCoinStat("HappyEvent"), 250);
    EXPECT_EQ(Core::statsData->GetStat("HappyEvent"), 1);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(IncidentsTest, AnOfferIsDeclinedOrPaysInFull) {
    StartWith(16, 11);
    Begin<SellAnimalIncident>();
    TapCard("SellAnimal");
    Press("Nope");
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(Core::vivarData->GetVivarAnimalCount(), 16 * 11);

    const auto offer = Begin<SellAnimalIncident>();
    // Set before the card is opened, so that the popup is built for three. The pen then shrinks to
    // 2 while the offer is on screen: one animal stays behind, yet the price and the count of
    // three stand.
    offer->sellCount = 3;
    TapCard("SellAnimal");
    offer->penData->count = 2;
    Press("Sell " + offer->penData->animalData->titlePlural);
    EXPECT_EQ(offer->penData->count, 1);
    EXPECT_EQ(Core::statsData->GetCoinStat("SellAnimal"), offer->coins);
    EXPECT_EQ(Core::statsData->GetStat("SellAnimal"), 3);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(IncidentsTest, ARefreshTakesOpenAndQueuedOffersAwayUnpaid) {
    StartWith(16, 11);
    Begin<SellAnimalIncident>();
    TapCard("SellAnimal");
    // The offer's popup is still open, so this one queues behind it, and the refresh has to clear
    // both.
    Core::popupManager->Show<HappyEventPopup>(Begin<HappyEventIncident>());
    Core::ReloadAndRefresh();
    Wait(1);
    EXPECT_FALSE(Core::popupManager->IsShowing());
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(Core::statsData->GetCoinStat("SellAnimal") + Core::statsData->GetCoinStat("HappyEvent"), 0);
}

TEST_F(IncidentsTest, StraysGoHomeOneByOneEvenFromOnePen) {
    StartWith(16, 10);
    auto* search = Make<MissingAnimalIncident>();
    search->startPen = PenOf("koala");
    PenData* neighbour = Core::vivarData->penDatas.at(search->startPen->animalData->allIndex - 2);
    // The same pen stands here twice, so finding one stray must take out one entry and not every
    // match. The start pen shows the progress: 10 less 3 is 7, then 9 after two finds and 10 after
    // the last.
    search->endPens = {neighbour, neighbour, Core::vivarData->penDatas.back()};
    search->totalMissing = 3;
    Events();
    Core::incidentManager->Run(search);

    TapCard("MissingAnimal");
    EXPECT_THAT(Reported("music", "path"), ElementsAre(HasSubstr("Outback")));
    Expect("Oh no! Three of your\nKoalas escaped!\n");
    Press("Next!");
    Press("Ok!");
    EXPECT_THAT(Visit(search->startPen)->animals(), SizeIs(7));

    Find(Core::vivarData->penDatas.back());
    Expect("Koala FOUND!");
    TapCard("MissingAnimal");
    Expect("Keep searching for\nthe Koalas!\n\nThere are still 2 left!");
    Press("Ok!");

    Find(neighbour);
    EXPECT_THAT(search->endPens, SizeIs(1));
    EXPECT_THAT(Visit(search->startPen)->animals(), SizeIs(9));
    Find(neighbour);
    EXPECT_EQ(current(), nullptr);
    EXPECT_THAT(Visit(PenOf("koala"))->animals(), SizeIs(10));

    const auto paid = [] {
        return std::pair(Core::statsData->GetGlimStat("MissingAnimalRewardGlim"),
                         Core::statsData->GetCoinStat("MissingAnimalRewardCoins"));
    };
    Expect("You found all of the\nKoalas? Awesome!");
    Press("Next!");
    // The search itself is already over, but its reward is paid only when the last page is closed.
    EXPECT_THAT(paid(), Pair(0, 0));
    Press("Ok!");
    EXPECT_THAT(paid(), AnyOf(Pair(1, 0), Pair(0, Ge(500))));
}

TEST_F(IncidentsTest, NothingHappensBeforeThePlayersEyes) {
    StartWith(11, 10);
    Visit(Core::vivarData->penDatas[4]);
    std::vector<const PenData*> inView;
    for (const PenLot* lot : VivarSection::instance->GetVisibleLots<PenLot>())
        inView.push_back(lot->penData);
    // The pens are picked anew each time. A pick that ignored the view would miss even a single
    // visible pen among the 11 in all 50 rounds with a chance of (10/11)^50, below 1%.
    for (int i = 0; i < 50; i++) {
        const auto* search = Make<MissingAnimalIncident>();
        // An assertion that stops the test, because endPens[0] is read right after it.
        ASSERT_THAT(search->endPens, ElementsAre(Ne(search->startPen)));
        EXPECT_THAT(inView, Each(Not(AnyOf(search->startPen.get(), search->endPens[0].get(),
                                           Make<LostHatIncident>()->targetPen.get()))));
    }
}

TEST_F(IncidentsTest, AFoundHatIsBoughtForItsPen) {
    StartWith(11, 5);
    const auto lost = Begin<LostHatIncident>();
    TapCard("LostHat");
    Press("Next!");
    Press("Ok!");
    const auto wearer = Find(lost->targetPen);
    Expect("HAT FOUND!");
    Press("Buy Hat");
    Expect("You need more GroovaGlim!");
    Back();
    EXPECT_EQ(lost->targetPen->hatSet.GetTotalCount(), 0);

    // One glim is exactly the price, so the balance must come out at 0.
    Core::playerData->glim = 1;
    Wait(1);
    Press("Buy Hat");
    EXPECT_EQ(Core::playerData->glim, 0);
    EXPECT_THAT(lost->targetPen->hatSet.GetHatDataList(), ElementsAre(lost->hatData));
    EXPECT_EQ(wearer->hatData(), lost->hatData);
    EXPECT_FALSE(wearer->isWearingLostHat());
}

TEST_F(IncidentsTest, AHatIsReturnedLateAndInProtectedMode) {
    SaveBuilder().TutorialsDone().ProtectedMode().Glim(3).Pens(11, 5).Write();
    Start();
    const auto lost = Begin<LostHatIncident>();
    Find(lost->targetPen);
    Press("Buy Hat");
    Expect("Protected Mode is On");
    Press("Ok!");
    EXPECT_EQ(Core::playerData->glim, 3);

    // Another incident takes over while the hat's popup is still open. The answer must then pay
    // the reward of its own incident and leave the newer one running.
    const auto next = Begin<HappyEventIncident>();
    VivarSection::instance->Refresh();
    Wait(2);
    Press("Return Hat");
    EXPECT_EQ(Core::statsData->GetCoinStat("LostHat"), lost->rewardCoins);
    EXPECT_EQ(lost->targetPen->hatSet.GetTotalCount(), 0);
    EXPECT_EQ(current(), next);

    // A late answer with nothing running still starts a fresh wait.
    next->End();
    // An hour lies beyond the longest fresh wait of 11 minutes, so the check below can pass only
    // if End sets the timer.
    Core::playerData->incidentTimer.ticksLeft = Ticks(1h).count();
    lost->End();
    EXPECT_THAT(wait(), IsAFreshWait());
}

} // namespace
