/*
 * Checks the hat, decoration and toy catalogues, and the inventories that are saved as text,
 * against the game state the fixture sets up. Items are looked up by a one-character code or by
 * name, and lists of them are compared as strings of those codes. The inventory tests feed text to
 * ParseString, change the set through its methods and read it back with GetString or the list of
 * codes.
 */
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "tests/support/ParkTest.h"

#include <climits>

using ItemsTest = ParkTest;

namespace {

const HatData* Hat(char code) {
    return GameState::hatter->allHatDatasByChar.at(code);
}

std::string Codes(const auto& items) {
    std::string codes;
    for (const auto* item : items)
        codes += item->character;
    return codes;
}

} // namespace

TEST_F(ItemsTest, TheStoresListEverythingSoldByPriceAndEveryCodeIsItsOwn) {
    // Pairs compare their first part first, so items with costIsGlim false come before those with
    // it true, and cost sorts within each group.
    const auto price = [](const StoreItemData* item) { return std::pair(item->costIsGlim, item->cost); };
    EXPECT_TRUE(std::ranges::is_sorted(GameState::hatter->buyableHatDatas, {}, price));
    EXPECT_TRUE(std::ranges::is_sorted(GameState::decorator->buyableDecorDatas, {}, price));
    EXPECT_THAT(Codes(GameState::hatter->buyableHatDatas), testing::StartsWith("8bawGo1hSv2"));
    EXPECT_THAT(Codes(GameState::decorator->buyableDecorDatas), testing::StartsWith("STqn"));

    EXPECT_EQ(GameState::hatter->allHatDatasByChar.size(), 31u);
    EXPECT_EQ(GameState::decorator->allDecorDatasByChar.size(), 30u);
    EXPECT_EQ(GameState::toyManager->allToyDatasByChar.size(), 8u);
    EXPECT_EQ(GameState::hatter->FindHatForName("SantaHat"), Hat('S'));
    // The helmet has a name like other hats, yet a lookup by name must not find it.
    EXPECT_EQ(GameState::hatter->FindHatForName(GameState::hatter->spaceHelmet->name), nullptr);
}

TEST_F(ItemsTest, EveryDecorationHasSceneryWhoseFramesExist) {
    for (const DecorData* decor : GameState::decorator->allDecorDatas) {
        const CollidableData& scenery = GameState::decorator->collidables.at(decor->name);
        // A frame is an index into the sprites: with 4 sprites, 3 is the highest allowed.
        EXPECT_THAT(scenery.flipbookFrames, testing::Each(testing::Lt(std::ssize(scenery.flipbookSprites))));
        EXPECT_THAT(scenery.lightFlipbookFrames, testing::Each(testing::Lt(std::ssize(scenery.lightFlipbookSprites))));
    }
}

TEST_F(ItemsTest, AnInventoryKeepsWhatItCanRead) {
    // Saved text, text written back, total. Entries such as Z4, a bare S or a number too large for
    // an int are dropped alone, S0 stays, and a repeated S keeps its first count. The last total
    // would be four billion, so it stops at INT_MAX.
    const std::tuple<const char*, const char*, int> CASES[] = {
        {"", "", 0},
        {"S2;;c1;", "S2;c1", 3},
        {"Z4;s1;S0", "s1;S0", 1},
        {"S;cx;b99999999999;a2", "a2", 2},
        {"S2;c1;S7", "S2;c1", 3},
        {"S2000000000;c2000000000", "S2000000000;c2000000000", INT_MAX},
    };
    // One set serves all cases, so ParseString has to replace what the set held before.
    HatSet hats;
    for (const auto& [saved, rewritten, total] : CASES) {
        hats.ParseString(saved);
        EXPECT_EQ(hats.GetString(), rewritten);
        EXPECT_EQ(hats.GetTotalCount(), total) << saved;
    }
    // The set still holds two billion each of S and c. The list stops at 25, and S fills it.
    EXPECT_EQ(Codes(hats.GetHatDataList()), std::string(25, 'S'));
    hats.ModifyHatCount(Hat('c'), INT_MAX);
    EXPECT_EQ(hats.GetCount(Hat('c')), INT_MAX);
}

TEST_F(ItemsTest, ANewItemTakesThePlaceFreedLast) {
    HatSet hats;
    hats.ParseString("a1;b2;c1;d1");
    hats.ModifyHatCount(Hat('a'), -1);
    hats.ModifyHatCount(Hat('c'), -5);
    // Taking away a hat that the set lacks changes nothing.
    hats.ModifyHatCount(Hat('e'), -1);
    // Places 0 and 2 were freed in that order, so f takes 2, g takes 0 and h goes to the end,
    // while b grows from two to three where it stands.
    for (const char code : {'f', 'g', 'h', 'b'})
        hats.ModifyHatCount(Hat(code), 1);
    EXPECT_EQ(Codes(hats.GetHatDataList()), "gbbbfdh");
}

TEST_F(ItemsTest, APenHasExactlyFourDecorationSlots) {
    DecorPenSet slots;
    // A fifth entry is cut off, missing ones are filled up as empty, and an unreadable one leaves
    // its slot empty without moving the rest.
    for (const auto& [saved, rewritten] :
         {std::pair{"S;T;u;F;M", "S;T;u;F"}, {"", ";;;"}, {"Sx;T", "S;T;;"}, {"Z;;p", ";;p;"}}) {
        slots.ParseString(saved);
        EXPECT_EQ(slots.GetString(), rewritten);
    }
    slots.SetDecorForIndex(GameState::decorator->FindDecorForName("tree"), -1);
    EXPECT_EQ(slots.GetDecorAtIndex(4), nullptr);
    EXPECT_EQ(slots.GetNumDecorItems(), 1);
    // One slot of four is filled. Ten draws make it unlikely that a draw of an empty slot goes
    // unnoticed.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(slots.GetRandomItem(), GameState::decorator->FindDecorForName("lavalamp"));
}

TEST_F(ItemsTest, ToysUnlockWithThe325thAnimalAndOutlastARewind) {
    // Twelve animals are rescued 25 times and the thirteenth 24 times, which makes 324, one short.
    for (int i = 0; i < 324; i++)
        Rescue(GameState::animalPedia->allAnimals[i / 25]->slug, 1);
    GameState::toyManager->Init();
    EXPECT_FALSE(GameState::playerData->areToysUnlocked);
    Rescue("yeti", 1);
    // The exchange also clears the flag, so the final check can pass only if a later call sets it
    // again.
    EXPECT_TRUE(std::exchange(GameState::playerData->areToysUnlocked, false));
    GameState::toyManager->Init();
    state->RewindTime();
    state->Refresh();
    EXPECT_TRUE(GameState::playerData->areToysUnlocked);
}
