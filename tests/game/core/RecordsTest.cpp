/*
 * Checks the records that make up a save: the small text formats inside them, their JSON, the
 * defaults that replace senseless values, the salt kept in its own file, and what a rewind or a
 * reset does to them. A record can be written in two ways, as a JSON document from GetJSON or
 * straight as text by WriteText, and several tests hold one against the other or against the JSON
 * library. Tests on whole records load the game first, since they work on the shared objects of
 * GameState; the two on plain text formats and the one on SaveText need no game.
 */
#include "game/catalogue/items/ToyManager.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StoreData.h"
#include "game/core/save/SaveText.h"
#include "game/core/scenery/SceneryData.h"
#include "tests/support/SavedRecord.h"
#include "tests/support/StateTest.h"

using testing::ElementsAre;

namespace {

using RecordsTest = StateTest;

TEST(Ledger, KeepsItsOrderAndSkipsWhatIsBroken) {
    // An entry without a number, or with one beyond an int such as 2147483648, is skipped, and so
    // is anything after a second colon: e:5:6 is read as e:5. Of entries with the same name the
    // first readable one wins, so a:x does not keep a:1 out, but a:1 does keep a:3 out.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"b:1,a:-2", "b:1,a:-2"},
        {"a,,b:,c:x,d:2147483648,e:5:6,", "e:5"},
        {"a:x,a:1,b:2,a:3", "a:1,b:2"},
    };
    for (const auto& [saved, kept] : cases)
        EXPECT_EQ(Ledger::Parse(saved).ToString(), kept);
}

TEST(ReceivedGifts, KeepsEachIdOnceAndTheNewestWithinTheirBound) {
    // Ids are separated by commas, so a comma within an id travels as %2C. Writing gives one form
    // for each id: %e2 comes back as %E2, and a lone % as %25.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {",a,,b,a,", "a,b"},
        // As an id travels in a path; a "%" that escapes nothing is a "%" of the id.
        {"a%2Cb,%e2%82%ac,100%,%zz", "a%2Cb,%E2%82%AC,100%25,%25zz"},
    };
    for (const auto& [saved, kept] : cases) {
        ReceivedGifts gifts;
        gifts.ParseString(saved);
        EXPECT_EQ(gifts.GetString(), kept) << saved;
    }

    ReceivedGifts gifts;
    // Two more than the bound are added, so the two oldest, 0 and 1, have to go.
    for (std::size_t id = 0; id < ReceivedGifts::MAX_COUNT + 2; id++)
        gifts.Add(std::to_string(id));
    // Adding 2 again must not make it the newest. Removing 3 frees one place, which "new" takes;
    // "newer" then pushes out the oldest, which is still 2. Had the second add renewed its age, 4
    // would have gone instead.
    gifts.Add("2");
    gifts.Remove("3");
    EXPECT_FALSE(gifts.Holds("1") || gifts.Holds("3")) << "The oldest leave first";
    EXPECT_TRUE(gifts.Holds("2") && gifts.Holds("4") && gifts.Holds("257"));
    gifts.Add("new");
    gifts.Add("newer");
    EXPECT_FALSE(gifts.Holds("2")) << "An id added again keeps its age";

    ReceivedGifts read;
    // The list is full at this point, so the id put in front makes it one too long, and reading
    // must drop that one rather than the last.
    read.ParseString("old," + gifts.GetString());
    EXPECT_EQ(read.GetString(), gifts.GetString()) << "Of too many, the newest";
}

TEST_F(RecordsTest, EveryMemberIsWrittenAsItWasRead) {
    Load();
    // Nearly every value differs from its neighbours, so two members that were mixed up would
    // show. The ticks end in 1 at a size where a double no longer holds each integer, so they
    // would change if they passed through one.
    const std::pair<ManageableData*, const char*> cases[] = {
        {GameState::playerData,
         R"({"coins":"1","glim":"2","spaceCoins":"3","xp":"4","ticks":"640000000000000001","totalInGameTicks":"5",
             "totalRealWorldTicks":"6","groovaTicksLeft":"7","incidentTicksLeft":"-8","partyLighting":"Cyan",
             "bestCarsPassed":"9","bestFunkyCarsPassed":"10","hasBeenFunky":"1","currentRegion":"Polar",
             "currentSpaceRegion":"Mars","tutorialAccounts":"Intro:1","unlockedRegionAccounts":"Farm:1,Moon:1",
             "trophyAccounts":"hasGarden_Farm:1","hats":"S2;c1","decor":"p3","toys":"d4","areToysUnlocked":"1",
             "hasReceivedSantaHats":"0","hasStarterPack":"1","piggyGlim":"11","piggyBankLevel":"12",
             "receivedGifts":"a%2Cb,7"})"},
        {GameState::vivarData,
         R"({"penDatas":[{"animal":"pig","slug":"0123456789","count":"3","bilcoins":"4","awakeTicksLeft":"50000000000",
             "buildTicksLeft":"6","wakeUpBonus":"1","hats":"c1","decor":"S;;;p","toy":"d"}]})"},
        {GameState::statsData,
         R"({"coinAccounts":"a:1","glimAccounts":"b:2","spaceCoinAccounts":"c:3","statAccounts":"d:4",
             "totalCoinsEarned":"5","totalGlimEarned":"6","totalSpaceCoinsEarned":"7","totalCoinsSpent":"8",
             "totalGlimSpent":"9","totalSpaceCoinsSpent":"10","totalDiamondsEarnedPreviously":"11","numTimeRewinds":"12"})"},
        {GameState::settingsData,
         R"({"sfxOn":false,"musicOn":true,"firstAnimalNotification":false,"allAnimalsNotification":true,
             "toddlerModeOn":true,"isAdAgeConfirmed":false,"isSyncAgeConfirmed":true,"newsVersion":1,"storeVersion":2,
             "playerID":"me","playerRegistered":true,"playerEmail":"me@example.org","playerRegSent":false})"},
        {GameState::storeData,
         R"({"storeGlimValues":"1,2,3,4,5","storeCoinsValues":"6,7,8","storeSpaceCoinsValues":"9",
             "storeGlimSales":"0,1,0,0","storeCoinsSales":"0,0,1","storeSpaceCoinsSales":"1","starter_glim":10,
             "starter_coins":11,"starter_sale":"1","piggy_base":12,"piggy_increment":13,"piggy_glimPerAnimal":14,
             "piggy_max":15,"piggy_sale":"0"})"},
    };
    for (const auto& [record, text] : cases) {
        record->InitWithJSON(ParseJson(text));
        // The dumped texts are compared, so a number that is saved in quotes must come back in
        // quotes, and a plain one plain.
        EXPECT_EQ(record->GetJSON().dump(), ParseJson(text).dump());
    }
}

TEST(SaveText, WritesTheLibrarysBytesInOneAndInTwoLevels) {
    const std::string plain = R"(a "quoted" path\to\ 0123456789 "")";
    // Gathers what a writer can get wrong: empty containers, the ends of the 64-bit range,
    // characters that need escapes, characters of two to four bytes, and bytes that are no UTF-8.
    // The text with control characters is given its length, 23, because it contains a zero byte
    // that would otherwise end it.
    const Json document = {
        {"", Json::object()},
        {"list", {Json::array(), nullptr, true, false, 0, -1, INT64_MIN, UINT64_MAX, 2.5, 1e300}},
        {"plain", plain},
        {"words", plain + plain + "x" + plain},
        {"controls", std::string("tab\t new\n nul\0 del\x7f end", 23)},
        {"utf-8 \xc3\xa9", "zo\xc3\xab \xf0\x9f\x90\x91 \xe2\x82\xac"},
        {"not utf-8", "\xff\xfe\xc3"},
        {"nested", {{"deeper", {{"text", "\"\\"}}}}},
    };
    // The library's side of the comparison: no whitespace, everything outside ASCII escaped, and
    // broken UTF-8 replaced, where the library's default would throw.
    const auto dumped = [](const Json& json) { return json.dump(-1, ' ', true, Json::error_handler_t::replace); };
    for (const auto& [key, value] : document.items()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(SaveText::Write(value), dumped(value));
        // Starting with a bracket shows that the call appends and leaves alone what is already in
        // the string.
        std::string quoted = "[";
        SaveText::AppendQuotedWrite(quoted, value);
        // The inner dump is the value's text and the outer one turns that text into a JSON string,
        // so a quote inside a text is escaped twice.
        EXPECT_EQ(quoted, "[" + dumped(dumped(value)));
    }
    EXPECT_EQ(SaveText::Write(document), dumped(document));
}

TEST_F(RecordsTest, EachRecordWritesTheTextOfItsDocument) {
    // Fills in hats, decor, a toy and a pen's layout, so that the two ways of writing are compared
    // on more than empty members. The layout is asked for because of what it leaves in
    // sceneryData; its result is not used.
    SaveBuilder()
        .TutorialsDone()
        .Pens(12, 25)
        .EditPen([](PenData& pen) {
            pen.hatSet.ParseString("S12;c13");
            pen.decorSet.ParseString("S;T;u;F");
            pen.toy = GameState::toyManager->allToyDatas.front();
            GameState::sceneryData->GetLayoutForPen(&pen, 9, 19);
        })
        .Write();
    Load();
    const ManageableData* records[] = {GameState::playerData,   GameState::vivarData,   GameState::statsData,
                                       GameState::questManager, GameState::sceneryData, GameState::settingsData,
                                       GameState::storeData};
    for (const ManageableData* record : records) {
        SCOPED_TRACE(record->slug);
        std::string text;
        std::string quoted = "[";
        {
            // Both writers are gone before their strings are read, so the checks do not depend on
            // when a writer hands over its last bytes.
            SaveText::Writer writer(text);
            record->WriteText(writer);
            // As a save holds it, nested in a string.
            SaveText::Writer(quoted).Quoted([record](SaveText::Writer& inner) { record->WriteText(inner); });
        }
        // A member added to GetJSON but not to WriteText, or written in another order there, fails
        // here.
        EXPECT_EQ(text, SaveText::Write(record->GetJSON()));
        EXPECT_EQ(quoted, "[" + SaveText::Write(Json(text)));
    }
}

TEST_F(RecordsTest, ValuesThatMakeNoSenseTakeTheirDefaults) {
    // The broken members have to be in the files before Start, which reads them.
    OverwriteMember("global.data", "PlayerData",
                    R"({"coins":"many","glim":"-5","piggyBankLevel":[],"hasBeenFunky":"2","partyLighting":"Plaid",
                        "currentRegion":"Atlantis","currentSpaceRegion":"Pluto","unlockedRegionAccounts":"Moon:0"})");
    OverwriteMember("global.data", "StatsData", R"({"numTimeRewinds":"-3"})");
    OverwriteMember("global.data", "VivarData",
                    R"({"penDatas":[7,{},{"animal":"yeti?"},{"animal":"pig","count":"30","toy":"?"},
                                    {"animal":"cow","count":"-2147483648"}]})");
    OverwriteMember("local.data", "StoreData", R"({"storeGlimValues":"20","storeCoinsValues":"10,x,300,"})");
    Start();

    const PlayerData& player = *GameState::playerData;
    // Text that is no number and a negative amount both become 0, while the piggy bank, whose
    // level is an array here, starts at level 1. A flag of 2 does not count as set.
    EXPECT_EQ(std::tuple(player.coins, player.glim, player.piggyBankLevel, player.hasBeenFunky),
              std::tuple(0, 0, 1, false));
    EXPECT_EQ(player.partyLighting, PartyLightingType::Rainbow);
    EXPECT_EQ(player.currentRegion, nullptr);
    // An unknown space region falls back to the Moon, which must then be unlocked even though the
    // record says Moon:0. The other region has no such fallback and is null.
    EXPECT_EQ(player.currentSpaceRegion->slug, "Moon");
    EXPECT_TRUE(player.currentSpaceRegion->HasBeenUnlocked());
    EXPECT_EQ(GameState::statsData->numTimeRewinds, 0);

    // The number, the empty object and the unknown animal give no pen. The pig's 30 is cut to 25,
    // and the cow keeps a pen but adds nothing to the total.
    EXPECT_EQ(GameState::vivarData->penDatas.size(), 2u);
    EXPECT_EQ(GameState::vivarData->GetVivarAnimalCount(), 25);
    // The record has no slug for this pen, so it was given one of ten characters.
    EXPECT_EQ(PenOf("pig")->slug.size(), 10u);
    EXPECT_EQ(PenOf("pig")->toy, nullptr);

    // A value missing at the end of the list takes its default, but one that is there and cannot
    // be read becomes 0: the single 20 is followed by three defaults, while the x and the empty
    // last entry give 0.
    EXPECT_THAT(GameState::storeData->storeGlimValues, ElementsAre(20, 125, 300, 600));
    EXPECT_THAT(GameState::storeData->storeCoinsValues, ElementsAre(10, 0, 300, 0));
}

TEST_F(RecordsTest, TheSecretStoreGivesItsSaltOnlyInTheShapesThatCanHoldOne) {
    using platform::FileSecretStore;
    // What each stored text should lead to: a salt that belongs to the player id in the text, a
    // bare salt from a file without an id, which goes to the id in the settings, or no salt at
    // all.
    enum class Salt { OfThatId, StoredAloneForTheSavedId, Lost };
    const std::string salt = "Qz7-k_2.x~9";
    const std::string pair = R"({"id":"P1","salt":")" + salt + R"("})";
    // Pads the pair with one more member to exactly `size` bytes. The closing brace is taken off
    // and 8 bytes of member syntax are added around the padding, hence the 7: with it the result
    // has size - 7 + 7 bytes.
    const auto pairOfSize = [&](std::size_t size) {
        return pair.substr(0, pair.size() - 1) + R"(,"v":")" + std::string(size - pair.size() - 7, 'v') + R"("})";
    };
    // The limits are tried on both sides: a pair may have 4096 bytes but not 4097, a bare salt 256
    // but not 257. A bare salt is also refused for a space, a quote, a line break or a letter
    // outside ASCII, so damaged text is not mistaken for one.
    const std::pair<std::string, Salt> cases[] = {
        {pair, Salt::OfThatId},
        {R"({"v":1,"salt":")" + salt + R"(","id":"P1","more":{"deep":[null]}})", Salt::OfThatId},
        {R"({"id":"P2","salt":")" + salt + R"("})", Salt::Lost},
        {pairOfSize(4096), Salt::OfThatId},
        {pairOfSize(4097), Salt::Lost},
        {salt, Salt::StoredAloneForTheSavedId},
        {salt + std::string(256 - salt.size(), 'k'), Salt::StoredAloneForTheSavedId},
        {salt + std::string(257 - salt.size(), 'k'), Salt::Lost},
        {R"(garbage{"id":)", Salt::Lost},
        {R"({"id": 5})", Salt::Lost},
        {"{}", Salt::Lost},
        {"[]", Salt::Lost},
        {R"({"id":"P1","salt":5})", Salt::Lost},
        {std::string(300'000, 'x'), Salt::Lost},
        {'"' + salt + '"', Salt::Lost},
        {salt + "\n", Salt::Lost},
        {"Qz7 k", Salt::Lost},
        {"Qz7\xc3\xa9", Salt::Lost},
        // What a crash can leave of a file that was being written.
        {std::string(pair.size(), '\0'), Salt::Lost},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        // Some are longer than the game writes.
        ASSERT_TRUE(files.DeleteLeftovers(FileSecretStore::FILE_NAME));
        ASSERT_TRUE(files.Write(FileSecretStore::FILE_NAME, text, text.size()));
        // The store is made after the file is written, and the player id is set before the salt is
        // tied to it, since the outcome depends on both.
        FileSecretStore store(files);
        SettingsData settings;
        settings.playerID = "P1";
        settings.TieStoredSaltToPlayerID();
        // Short, since some of these texts are long.
        const std::string found = settings.playerSalt();
        // What is too long to be read is set aside.
        const std::string aside = fmt::format("{}.damaged", FileSecretStore::FILE_NAME);
        // The text is either still in place or was moved aside. The copy aside is read with its
        // own length as the limit, because it may be longer than the store accepts.
        const std::string kept = files.Exists(FileSecretStore::FILE_NAME)
                                     ? files.Read(FileSecretStore::FILE_NAME, platform::SecretStore::MAX_BYTES).bytes
                                     : files.Read(aside, text.size()).bytes;
        if (expected == Salt::StoredAloneForTheSavedId) {
            EXPECT_TRUE(found == text) << found.substr(0, 40);
            // Once tied, the bare salt is written back as a pair with its id, so a later start no
            // longer has to assume whose it is.
            EXPECT_EQ(ParseJson(kept), Json({{"id", "P1"}, {"salt", text}}));
        } else {
            EXPECT_EQ(found.substr(0, 40), expected == Salt::OfThatId ? salt : "");
            EXPECT_TRUE(kept == text) << "What the store held is left to the next registration";
        }
    }
}

TEST_F(RecordsTest, ARewindEmptiesTheParkAndKeepsTheRest) {
    SaveBuilder()
        .TutorialsDone()
        .Coins(99)
        .Glim(5)
        .SpaceCoins(6)
        .Inventory("S1")
        .Freed("pig", 40)
        .Region("Farm", 10)
        .Pen("pig", 10)
        .EditPen([](PenData& pen) {
            pen.hatSet.ParseString("S2147483647;c2");
            pen.decorSet.ParseString("p;;p;");
        })
        .Edit([] { GameState::playerData->receivedGifts.Add("7"); })
        .Write();
    Start();
    // This reference alone keeps the old pen alive: the rewind empties the park's list, and the
    // collection below would otherwise take the pen.
    const Ref<PenData> oldPen = PenOf("pig");
    state->RewindTime();
    state->Refresh();
    Object::Collect();
    EXPECT_EQ(oldPen->count, 10) << "Whoever holds a pen can go on reading it";

    // The same player object is read after the rewind, the reset and the reload, so all of them
    // must change it in place.
    const PlayerData& player = *GameState::playerData;
    EXPECT_TRUE(GameState::vivarData->penDatas.empty());
    EXPECT_EQ(std::tuple(player.coins, player.glim, player.spaceCoins), std::tuple(4000, 15, 6));
    // Hats and decor from the pens go back to the player. The one S in the inventory plus
    // 2147483647 from the pen stops at that maximum instead of overflowing, and the two p slots of
    // the pen become p2.
    EXPECT_EQ(player.hatSet.GetString() + " " + player.decorSet.GetString(), "S2147483647;c2 p2");
    // The two ledgers are joined, so this also shows that no trophy is left and that just the Moon
    // is still unlocked.
    EXPECT_EQ(player.unlockedRegionAccounts.ToString() + player.trophyAccounts.ToString(), "Moon:1");
    EXPECT_EQ(player.tutorialAccounts.Get("Intro"), 1);
    EXPECT_EQ(player.tutorialAccounts.Get("TimeMachineUnlock"), 0);
    EXPECT_EQ(player.receivedGifts.GetString(), "7") << "The service may still deliver the gift";
    // The 40 freed pigs had earned one diamond. It is carried into this total as the count they
    // earned it with goes back to 0.
    EXPECT_EQ(GameState::statsData->totalDiamondsEarnedPreviously, 1);
    EXPECT_EQ(GameState::statsData->GetStat("freeAni_pig"), 0);
    // One rewind opens the timeless animal of the first region and not yet that of the second.
    EXPECT_TRUE(GameState::animalPedia->regions[0]->isTimelessAvailable);
    EXPECT_FALSE(GameState::animalPedia->regions[1]->isTimelessAvailable);

    ASSERT_TRUE(GameState::globalDataManager->Clear());
    state->Reload();
    EXPECT_EQ(player.coins, 0);
    EXPECT_TRUE(player.receivedGifts.empty()) << "The new park has received nothing";
    EXPECT_FALSE(GameState::animalPedia->regions[0]->isTimelessAvailable) << "A reset takes the timeless animals back";

    // The reset has just taken the timeless animals back, so another rewind is needed to give the
    // damaged save something to take away. All four files are then broken, since a good backup
    // would be loaded in place of its main file.
    state->RewindTime();
    for (const char* file : {"global.data", "global_alt.data", "local.data", "local_alt.data"})
        ASSERT_TRUE(platform::Files::Get().Write(file, "{damaged", DataManager::MAX_FILE_BYTES));
    state->Reload();
    EXPECT_TRUE(GameState::globalDataManager->wasDataCorrupt);
    EXPECT_FALSE(GameState::animalPedia->regions[0]->isTimelessAvailable) << "So does a save that cannot be read";
}

} // namespace
