/*
 * Asks every animal, hat, toy, decoration and region of the catalogue for its pictures and checks
 * that the main atlas has them. Pictures behind an accessor are tested by calling it and expecting
 * no exception, and those kept as plain names go through ExpectElements. The atlas is loaded
 * first, and the hatter is set up from a pedia that is already filled.
 */
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/items/Decorator.h"
#include "game/catalogue/items/Hatter.h"
#include "game/catalogue/items/ToyManager.h"
#include "tests/support/VexloTest.h"

class CataloguePicturesTest : public VexloTest {
protected:
    CataloguePicturesTest() {
        Vexlo::atlasManager->LoadAtlas("Atlases/MainAtlas");
        pedia.Setup();
        hatter.Setup(pedia);
    }

    // An empty name passes, so a picture that an item may do without, such as its light, can be
    // left blank.
    static void ExpectElements(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            EXPECT_TRUE(name.empty() || Vexlo::atlasManager->DoesContainElementWithName(name)) << name;
    }

    AnimalPedia pedia;
    Hatter hatter;
};

TEST_F(CataloguePicturesTest, EveryAnimalHasItsFiguresAndAPlaceForAHat) {
    for (const AnimalData* animal : pedia.allAnimals) {
        SCOPED_TRACE(animal->slug);
        // The results are thrown away, as only an exception counts. The first one skips the calls
        // after it for this animal.
        EXPECT_NO_THROW({
            animal->smallElement();
            animal->smallSleepElement();
            animal->bigElement();
            animal->bigSleepElement();
            animal->animationFrames();
            animal->smallElementVariations();
            animal->smallSleepVariations();
        });
        // Heights count upwards. A sleeping head may be as high as a waking one but not higher:
        // the sheep goes from 6 to 4, and the rock stays at 8.
        EXPECT_GT(animal->smallHatSleepPos.y, 0);
        EXPECT_GE(animal->smallHatPos.y, animal->smallHatSleepPos.y);
    }
    // The figures are drawn to fit these: the sleeping giraffe's head lies on the right, the rock stays as tall.
    const std::tuple<const char*, Vector2, Vector2> fixed[] = {
        {"sheep", {-3.5f, 6}, {-3.5f, 4}},      {"pig", {-3.5f, 6}, {-3.5f, 4}},
        {"kangaroo", {-5, 9}, {-5, 6}},         {"giraffe", {-3, 11}, {2, 3}},
        {"sasquatch", {-2.5f, 11}, {-4.5f, 3}}, {"stegosaurus", {-5.5f, 4}, {-5.5f, 3}},
        {"trex", {-5.5f, 11}, {-5.5f, 9}},      {"sewerturtle", {-5, 7}, {-0.5f, 5}},
        {"rock", {-0.5f, 8}, {1.5f, 8}},        {"martian", {-0.5f, 12}, {-1, 6}},
        {"marsten", {-5, 8}, {-4, 5}},
    };
    for (const auto& [slug, awake, asleep] : fixed) {
        EXPECT_EQ(pedia.GetAnimalWithSlug(slug)->smallHatPos, awake) << slug;
        EXPECT_EQ(pedia.GetAnimalWithSlug(slug)->smallHatSleepPos, asleep) << slug;
    }
}

TEST_F(CataloguePicturesTest, EveryItemHasItsPictures) {
    for (const HatData* hat : hatter.allHatDatas)
        EXPECT_NO_THROW(hat->smallElement());

    ToyManager toys;
    toys.Setup();
    for (const ToyData* toy : toys.allToyDatas) {
        EXPECT_NO_THROW(toy->element());
        ExpectElements(toy->flipbookFrames);
    }

    Decorator decorator;
    decorator.Setup();
    for (const DecorData* decor : decorator.allDecorDatas) {
        EXPECT_NO_THROW(decor->element());
        // The scenery is looked up by the decoration's name, and `at` throws if there is no entry,
        // so a decoration without scenery fails the test too.
        const CollidableData& scenery = decorator.collidables.at(decor->name);
        ExpectElements({scenery.lightSpritePath});
        ExpectElements(scenery.flipbookSprites);
        ExpectElements(scenery.lightFlipbookSprites);
    }
}

TEST_F(CataloguePicturesTest, EveryRegionHasItsGroundAndScenery) {
    for (const RegionData* region : pedia.regions) {
        const RegionTheme& theme = region->theme;
        ExpectElements(
            {theme.empty, theme.pathTB, theme.pathLR, theme.pathTL, theme.pathTR, theme.pathBL, theme.pathBR});
        for (const CollidableData& scenery : theme.collidables)
            ExpectElements({scenery.spritePath});
    }
}
