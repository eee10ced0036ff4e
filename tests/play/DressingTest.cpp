/*
 * Plays the dressing screens and the ball shop through taps and drags, and compares the stock, the
 * pens, the money and the pictures with what each gesture should have done. A test writes a save
 * first and starts the game after it, so the game comes up with the state the test needs. It then
 * opens a screen from the park, acts on it and reads the result straight from Core. Hats and
 * decorations share a fixture and a table of drops, while the ball shop has its own way in. Some
 * tests restart, kill or reload the game with a drag or purchase under way.
 */
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/ToyManager.h"
#include "game/core/style/KJFonts.h"
#include "game/park/VivarSection.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/host/Lifecycle.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

namespace {

using namespace testing;

// Places on the hat and decoration screens.
constexpr float STRIP_Y = 104;
// Low on the screen, under the rows of animals and slots that the tests use, so a drop here meets
// no target.
constexpr Vector2 NOWHERE{85, -125};

// Chips stand 30 points apart from the left edge: Chip(0) is at x -74 and Chip(4) at 46.
constexpr Vector2 Chip(float index) {
    return {index * 30 - 74, STRIP_Y};
}

// Five places to a row, each row 26 points below the last. The integer division picks the row, so
// Animal(3) is (30, 28) and Animal(5) would start the next row at (-60, 2). With three sheep,
// Animal(3) is the first place without an animal.
constexpr Vector2 Animal(int index) {
    return {index % 5 * 30.0f - 60, 28 - index / 5 * 26.0f};
}

// Two slots to a row: DecorSlot(3) is the right one of the second row, at (15, -37).
constexpr Vector2 DecorSlot(int index) {
    return {index % 2 * 30.0f - 15, -11 - index / 2 * 26.0f};
}

// Sets are compared as text. Hats and stock are counted by kind, so "S1;81" is one S and one 8. A
// pen's decorations go by slot instead, so ";S;T;" has S in slot 1, T in slot 2, and slots 0 and 3
// empty.
class DressingTest : public PlayTest {
protected:
    /// Three sheep with those things in their pen.
    static void WriteSheep(SaveBuilder& save, std::string_view hats = "", std::string_view decor = "") {
        // Adds to whatever the caller has already put in the builder, such as coins or an
        // inventory, and writes the save at the end. Call it before Start().
        save.TutorialsDone().Pen("sheep", 3).EditPen([&](PenData& pen) {
            pen.hatSet.ParseString(hats);
            pen.decorSet.ParseString(decor);
        });
        save.Write();
    }

    /// From the park, through the pen's popup.
    void Open(std::string_view button) {
        // The popup is reached through the label with the herd's size, so the sheep pen must hold
        // exactly three animals.
        VivarSection::instance->GoToPen(PenOf("sheep"));
        Wait(1);
        Tap("×3");
        Press(button);
        Wait(1);
    }

    // Leaves the finger down, so the caller must end the drag. The first short move goes down,
    // across the strip, because a sideways drag along the strip scrolls it.
    void Lift(Vector2 from, Vector2 to) {
        Down(from.x, from.y);
        Move(from.x, from.y - 6);
        Move(to.x, to.y);
    }

    void Carry(Vector2 from, Vector2 to) {
        Lift(from, to);
        Up();
    }

    /// The stock, then what is in the pen.
    static std::string Hats() {
        // The pen is looked up anew on each call, so the text is right after a restart or a reload
        // too. With nothing in either set it is just " | ".
        return Core::playerData->hatSet.GetString() + " | " + PenOf("sheep")->hatSet.GetString();
    }
    static std::string Decor() {
        return Core::playerData->decorSet.GetString() + " | " + PenOf("sheep")->decorSet.GetString();
    }

    long CountSprites(std::string_view name) { return std::ranges::count(Look().sprites, name, &drive::Seen::name); }

    // The limit of 12 points is under half the 26 between rows, so a sprite in a neighbouring
    // place is not mistaken for this one.
    bool SeesSpriteNear(std::string_view name, Vector2 place) {
        return std::ranges::any_of(Look().sprites, [&](const drive::Seen& sprite) {
            return sprite.name == name && (sprite.center() - place).magnitude() < 12;
        });
    }
};

TEST_F(DressingTest, ACapIsBoughtWithTheLastCoinsAndWornInThePark) {
    // The coins cover one cap at 1000 and no more, so the second tap on it has to end in the
    // refusal.
    SaveBuilder().TutorialsDone().Coins(1000).Pen("sheep", 3).Asleep().Write();
    Start();
    Open("Hats");
    Press("BUY HATS");
    Press("Backwards Cap");
    EXPECT_EQ(Core::playerData->coins, 0);
    EXPECT_EQ(Core::statsData->GetCoinStat("BuyStoreHat_BackwardsCap"), -1000);
    EXPECT_EQ(Core::statsData->GetStat("BuyStoreHat"), 1);
    Tap("Backwards Cap");
    Expect("You need more Coins!");
    Press("Cancel");
    Wait(0.5);

    Press("CLOSE");
    Wait(1);
    EXPECT_THAT(Texts(), IsSupersetOf({"Sheep Hats", "×1"}));
    // The cap just bought is the only hat in stock, so it is on the first chip.
    Drag(Chip(0).x, STRIP_Y, Animal(0).x, Animal(0).y, 0.3);
    Press("CLOSE");
    Expect("Sheep Info");
    Press("Ok!");
    Wait(0.5);
    EXPECT_EQ(CountSprites("Hats/small/BackwardsCap"), 1);
    // What Hats() reads after this comes from the save, which shows that the purchase and the
    // dressing were both written.
    Restart();
    EXPECT_EQ(Hats(), " | 81");
}

TEST_F(DressingTest, AStoreTakesPremiumCurrencyWithoutAskingButNotInProtectedMode) {
    WriteSheep(SaveBuilder().Glim(0));
    Start();
    Open("Decor");
    Press("BUY DECOR");
    Wait(1);
    // The sheet is scrolled to its end below, which brings up the last entry of this list. The
    // test needs that entry to be priced in glim, hence the assertion.
    const DecorData* dearest = Core::decorator->buyableDecorDatas.back();
    ASSERT_TRUE(dearest->costIsGlim);
    for (int i = 0; i < 5; i++)
        Drag(0, -120, 0, 140, 0.2);
    // Lets the sheet come to rest, so that the press lands on the item and not where it was.
    Wait(2);

    Press(dearest->title);
    Expect("You need more GroovaGlim!");
    Press("Cancel");
    // Enough for two, so that after one purchase the second can only be refused because of
    // Protected Mode, not for want of glim.
    Core::playerData->glim = 2 * dearest->cost;
    Wait(0.5);
    Press(dearest->title);
    Core::settingsData->toddlerModeOn = true;
    Press(dearest->title);
    Expect("Protected Mode is On");
    EXPECT_EQ(Core::playerData->glim, dearest->cost);
    EXPECT_EQ(Core::statsData->GetGlimStat("BuyStoreDecor_" + dearest->name), -dearest->cost);
    EXPECT_EQ(Core::playerData->decorSet.GetCount(dearest), 1);
}

TEST_F(DressingTest, TheKeeperExplainsEachScreenOnce) {
    SaveBuilder save;
    // The three tutorials are set back to 0 after TutorialsDone(), which would otherwise have the
    // last word on them.
    save.TutorialsDone()
        .Pen("sheep", 3)
        .Tutorial("ManageHats", 0)
        .Tutorial("ManageDecor", 0)
        .Tutorial("ManageToys", 0)
        .Write();
    Start();
    const std::pair<std::function<void()>, const char*> screens[] = {
        {[&] { Open("Hats"); }, "This is where you\ncan manage your\nanimals' hats!"},
        {[&] { Open("Decor"); }, "This is where you\ncan manage your\nhabitat decor!"},
        {[] { Core::panelManager->ShowPanel(PanelType::ToyConfig); }, "Welcome to the\nBall Shop!"}};
    for (const auto& [open, greeting] : screens) {
        open();
        Expect(greeting);
        // Clicks through the keeper's three pages. The panel underneath has to survive this, and
        // the second open() must then show no greeting.
        Play("press \"Next!\"\npress \"Next!\"\npress \"Ok!\"\nwait 1");
        EXPECT_TRUE(Core::panelManager->IsShowing()) << "the screen is still there to be used";
        Play("back\nwait 1");
        open();
        Wait(1);
        EXPECT_FALSE(Sees(greeting));
        Play("back\nwait 1");
    }
}

// One drag and the state expected right after it. The cases of a table build on each other, so
// each starts from the "after" of the one before, and moving or removing one changes the rest.
struct DropCase {
    const char* what;
    Vector2 from, to;
    const char* after;
    /// Empty for silence.
    std::string sound = "";
};

class DropTest : public DressingTest {
protected:
    void PlayDrops(std::string (*state)(), std::initializer_list<DropCase> drops) {
        for (const DropCase& drop : drops) {
            SCOPED_TRACE(drop.what);
            // Takes away the events reported so far, so that the sounds read below belong to this
            // drop alone.
            Events();
            Carry(drop.from, drop.to);
            EXPECT_EQ(state(), drop.after);
            // A silent drop may still make other sounds; only the Slide ones, which mark a piece
            // put down, must be absent.
            const auto sounds = Reported("sound", "path");
            if (drop.sound.empty())
                EXPECT_THAT(sounds, Not(Contains(HasSubstr("Slide"))));
            else
                EXPECT_THAT(sounds, Contains(HasSubstr(drop.sound)));
            Wait(1);
        }
    }
};

TEST_F(DropTest, Hats) {
    // Two 8s in stock and an S on the first animal. Swapping two animals leaves the text as it
    // was, because the pen counts hats and not wearers. When the second 8 lands on the animal with
    // the S, the S returns to stock, giving "S1 | 82". The 8 taken off at the end is listed after
    // the S, as its kind had run out and comes in anew.
    WriteSheep(SaveBuilder().Inventory("82"), "S1");
    Start();
    Open("Hats");
    PlayDrops(Hats, {{"strip to strip", Chip(0), Chip(2), "82 | S1"},
                     {"strip to nowhere", Chip(0), NOWHERE, "82 | S1"},
                     {"strip to an empty place", Chip(0), Animal(3), "82 | S1"},
                     {"animal to nowhere", Animal(0), NOWHERE, "82 | S1"},
                     {"a bare animal gives nothing", Animal(1), Chip(0), "82 | S1"},
                     {"strip to a bare animal", Chip(0), Animal(1), "81 | S1;81", "SlideClose"},
                     {"animals swap", Animal(0), Animal(1), "81 | S1;81", "SlideClose"},
                     {"animal to itself", Animal(1), Animal(1), "81 | S1;81", "SlideClose"},
                     {"strip to a dressed animal", Chip(0), Animal(1), "S1 | 82", "SlideClose"},
                     {"an empty chip gives nothing", Chip(0), Animal(2), "S1 | 82"},
                     {"animal to strip", Animal(0), Chip(3), "S1;81 | 81", "SlideOpen"}});
    // The text cannot tell which animal lost its cap, so the picture has to.
    EXPECT_FALSE(SeesSpriteNear("Hats/small/BackwardsCap", Animal(0)));
}

TEST_F(DropTest, AHatThatIsNotSoldIsNotLostOnTheStrip) {
    WriteSheep(SaveBuilder().Coins(0), "s1");
    Start();
    Open("Hats");
    Carry(Animal(0), Chip(0));
    EXPECT_EQ(Hats(), "s1 | ");
}

TEST_F(DropTest, Decorations) {
    // Unlike hats, decorations keep their slots, so a swap shows in the text: ";S;T;" becomes
    // ";T;S;". Dropping the last S from stock on the T in slot 1 sends the T back, giving "T1 |
    // S;S;;S".
    WriteSheep(SaveBuilder().Inventory("", "S2"), "", ";S;T;");
    Start();
    Open("Decor");
    PlayDrops(Decor, {{"slots swap", DecorSlot(1), DecorSlot(2), "S2 | ;T;S;", "SlideClose"},
                      {"slot to an empty slot", DecorSlot(2), DecorSlot(3), "S2 | ;T;;S", "SlideClose"},
                      {"slot to itself", DecorSlot(3), DecorSlot(3), "S2 | ;T;;S", "SlideClose"},
                      {"slot to nowhere", DecorSlot(1), NOWHERE, "S2 | ;T;;S"},
                      {"strip to nowhere", Chip(0), NOWHERE, "S2 | ;T;;S"},
                      {"strip to strip", Chip(0), Chip(1), "S2 | ;T;;S"},
                      {"strip to an empty slot", Chip(0), DecorSlot(0), "S1 | S;T;;S", "SlideClose"},
                      {"strip to a full slot", Chip(0), DecorSlot(1), "T1 | S;S;;S", "SlideClose"},
                      {"slot to strip", DecorSlot(3), Chip(4), "T1;S1 | S;S;;", "SlideOpen"}});
    // Back leads to the park, where the S in slots 0 and 1 shows as two shrubs and the T, now in
    // stock, as no tree.
    Back();
    Wait(1);
    EXPECT_FALSE(Sees("Sheep Info"));
    EXPECT_EQ(CountSprites("Decor/shrub"), 2);
    EXPECT_EQ(CountSprites("Decor/tree"), 0);
}

TEST_F(DressingTest, AnInterruptedDragLosesNothing) {
    WriteSheep(SaveBuilder().Inventory("87", "S7"), "S1", "T;;;");
    Start();
    // Each entry cuts a drag short in its own way and must leave the game in the park, ready for
    // the next Open().
    const std::function<void()> interruptions[] = {
        [&] {
            // The screen closes under the finger, and the release comes when there is nothing left
            // to drop on.
            Back();
            Up();
        },
        [&] {
            // The piece is back in its place before the finger is released, so "×7" shows again
            // and the late release must not drop it a second time.
            Pause();
            Resume();
            Frames(2);
            EXPECT_TRUE(Sees("×7"));
            Up();
            Back();
        },
        [&] {
            // Waits past the save interval with the piece in the air, so the game that starts next
            // loads what was saved during the drag.
            Wait(DataManager::SAVE_TIME + 1);
            Kill();
            Start();
        },
    };
    for (const auto& interrupt : interruptions) {
        for (const auto& [screen, from, to] : {std::tuple{"Hats", Chip(0), Animal(1)},
                                               {"Hats", Animal(0), Chip(0)},
                                               {"Decor", Chip(0), DecorSlot(1)},
                                               {"Decor", DecorSlot(0), Chip(0)}}) {
            Open(screen);
            Lift(from, to);
            // A piece in the air is already off its chip: lifted from the strip it leaves six of
            // seven, lifted from the pen it leaves the stock at seven.
            EXPECT_TRUE(Sees(from.y == STRIP_Y ? "×6" : "×7"));
            interrupt();
            EXPECT_EQ(Hats(), "87 | S1");
            EXPECT_EQ(Decor(), "S7 | T;;;");
        }
    }
}

TEST_F(DressingTest, ASecondFingerMovesNothingAndTheStripGlides) {
    WriteSheep(SaveBuilder().Inventory("81"));
    Start();
    Open("Hats");
    Lift(Chip(0), NOWHERE);
    // The drag helpers take no finger number, so the second finger goes straight into the queue,
    // in the queue's own coordinates. It comes and goes while the first still holds the cap.
    platform::InputQueue& input = platform::Lifecycle::Get().inputQueue();
    input.Press(7, 90, 560);
    input.Move(7, 92, 564);
    input.Release(7, 92, 564);
    Frames(4);
    EXPECT_TRUE(SeesSpriteNear("Hats/small/BackwardsCap", NOWHERE));
    Up();
    EXPECT_EQ(Hats(), "81 | ");

    // The finger covers only 15 points, but quickly. The strip must run on by itself for the
    // chip's count to leave the screen.
    Drag(60, STRIP_Y, 45, STRIP_Y, 0.05);
    Wait(1);
    EXPECT_FALSE(Sees("×1"));
}

TEST_F(DressingTest, AReplacedParkTakesItsScreenWithIt) {
    WriteSheep(SaveBuilder().Coins(0), "S1");
    Start();
    Open("Hats");
    // Holds the old pen through the reload. Hats() at the end finds the new one, so the two cannot
    // be confused.
    const ::Ref<PenData> oldPen = PenOf("sheep");
    Lift(Animal(0), Chip(0));
    // Replaces the park with a hat in the air; the release that follows belongs to a screen that
    // is gone. The hat panel then has no chosen pen and must stay shut.
    Core::instance->ReloadAndRefresh();
    Up();
    Core::panelManager->ShowPanel(PanelType::HatConfig);
    EXPECT_FALSE(Core::panelManager->IsShowing());
    EXPECT_EQ(Hats(), " | S1");
}

class BallShopTest : public DressingTest {
protected:
    void OpenShop(SaveBuilder& save) {
        // The builder is taken by reference, and a temporary fits only because its setters return
        // a reference. At least one of them must therefore be called on it in the argument.
        save.TutorialsDone().Pens(12).Asleep().Edit([] { Core::playerData->areToysUnlocked = true; }).Write();
        Start();
        VivarSection::instance->GoToLot(VivarSection::instance->entranceIndex, true);
        Wait(1);
        TapSprite("Toys/ToyStand");
        Expect("The Ball Shop");
        Wait(1);
    }

    void ChoosePen(float index) { Tap(index * 29 - 75, 108); }

    /// The stock, then the toys of the first two pens.
    static std::string Toys() {
        // One character for each pen, with '-' for none: "t1 | t-" is one t in stock, one in the
        // first pen and nothing in the second.
        std::string text = Core::playerData->toySet.GetString() + " | ";
        for (int i = 0; i < 2; i++) {
            const ToyData* toy = Core::vivarData->penDatas[i]->toy;
            text += toy ? toy->character : '-';
        }
        return text;
    }

    const std::string GLIM_OFFER = "BUY FOR GROOVAGLIM? 8" + KJFonts::GLIM_WITH_SPACE;
};

TEST_F(BallShopTest, BallsAreBoughtUsedAndTakenOff) {
    // The two t go to one pen each. Buying the Baseball puts an a in the second pen and sends its
    // t back to stock, hence "t1 | ta". Disabling it moves the a to stock as well.
    OpenShop(SaveBuilder().Coins(200'000).Inventory("", "", "t2"));
    Press("Use Basketball");
    EXPECT_EQ(Toys(), "t1 | t-");
    ChoosePen(1);
    EXPECT_TRUE(Sees("NONE"));
    Press("Use Basketball");
    Press("Buy Baseball");
    Press("Buy!");
    Expect("BASEBALL");
    EXPECT_EQ(Toys(), "t1 | ta");
    EXPECT_EQ(Core::playerData->coins, 0);
    EXPECT_EQ(Core::statsData->GetCoinStat("buyToy_Baseball"), -200'000);
    EXPECT_EQ(Core::statsData->GetStat("BuyToyForCoins"), 1);
    EXPECT_THAT(Reported("analytics", "name_2"), ElementsAre("Baseball"));
    Wait(0.5);
    Press("Disable Baseball");
    EXPECT_EQ(Toys(), "t1;a1 | t-");

    // A drag along the strip neither chooses a pen nor scrolls the sheet.
    const float titleY = Label("The Ball Shop").y;
    Down(60, 108);
    Move(40, 108);
    Move(0, 125);
    Frames(1);
    EXPECT_EQ(Label("The Ball Shop").y, titleY);
    Up();
    Press("CLOSE");
    Wait(2);
    // Closing the shop leaves the park at the pen chosen last in it.
    EXPECT_TRUE(VivarSection::instance->CheckIfPenIsActiveLot(Core::vivarData->penDatas[1]));

    Core::panelManager->ShowPanel(PanelType::ToyConfig);
    Wait(1);
    ChoosePen(1);
    Press("Use Baseball");
    Back();
    Wait(1);
    EXPECT_TRUE(SeesSprite("Toys/Baseball"));
}

TEST_F(BallShopTest, APremiumPurchaseIsConfirmedFirst) {
    // One short of the price of 8. Later the glim is exactly 8, so a charge made by the cancelled
    // question would leave too little for the real one.
    OpenShop(SaveBuilder().Glim(7));
    Press("Buy Baseball");
    Press(GLIM_OFFER);
    Expect("You need more GroovaGlim!");
    Press("Cancel");
    Core::playerData->glim = 8;
    Wait(0.5);
    Press(GLIM_OFFER);
    Press("Cancel");
    Wait(0.5);
    Press(GLIM_OFFER);
    Expect("Are you sure you want to\nspend 8 GROOVAGLIM to buy\na Baseball now?");
    Press("Ok!");
    EXPECT_EQ(Toys(), " | a-");
    EXPECT_EQ(Core::playerData->glim, 0);
    EXPECT_EQ(Core::statsData->GetStat("BuyToyForGlim"), 1);

    Core::settingsData->toddlerModeOn = true;
    Wait(0.5);
    Press("Buy Basketball");
    Expect("Protected Mode is On");
    // The notice comes at the first press, and no purchase popup may open with it.
    EXPECT_FALSE(Core::popupManager->IsShowing());
}

TEST_F(BallShopTest, APurchaseOutlivesTheShop) {
    OpenShop(SaveBuilder().Coins(199'999));
    ChoosePen(1);
    Press("Buy Baseball");
    Press("Buy!");
    Expect("You need more Coins!");
    Press("Ok!");
    Wait(1);
    // Closes the shop but leaves the purchase popup, which must still know that it buys for the
    // second pen.
    Core::panelManager->CloseOpenPanels();
    ExpectGone("The Ball Shop");
    // Enough for two, so that a second charge from the double tap would show.
    Core::playerData->coins = 400'000;
    Wait(1);
    const drive::Seen buy = Label("Buy!");
    Tap(buy);
    Tap(buy);
    EXPECT_EQ(Core::playerData->coins, 200'000);
    Restart();
    EXPECT_EQ(Toys(), " | -a");
}

TEST_F(BallShopTest, AReplacedParkIsNotCharged) {
    OpenShop(SaveBuilder().Glim(8));
    // Reloads once with the offer open and once with the question after it. The glim covers the
    // price, so a purchase that went through would be seen.
    for (const bool isConfirming : {false, true}) {
        Core::panelManager->ShowPanel(PanelType::ToyConfig);
        Press("Buy Baseball");
        if (isConfirming)
            Press(GLIM_OFFER);
        Core::instance->ReloadAndRefresh();
        Wait(1);
        EXPECT_FALSE(Core::popupManager->IsShowing());
        EXPECT_EQ(Core::playerData->glim, 8);
    }
}

} // namespace
