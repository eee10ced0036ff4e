#include "game/catalogue/AnimalPedia.h"
#include "game/collectibles/items/Decorator.h"
#include "game/collectibles/items/Hatter.h"
#include "game/collectibles/items/ToyManager.h"
#include "tests/support/VexloTest.h"

class CataloguePicturesTest : public VexloTest {
protected:
    CataloguePicturesTest() {
        Vexlo::atlasManager->LoadAtlas("Atlases/MainAtlas");
        pedia.Setup();
        hatter.Setup(pedia);
    }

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
        EXPECT_NO_THROW({
            animal->smallElement();
            animal->smallSleepElement();
            animal->bigElement();
            animal->bigSleepElement();
            animal->animationFrames();
            animal->smallElementVariations();
            animal->smallSleepVariations();
        });
        EXPECT_GT(animal->smallHatSleepPos.y, 0);
        EXPECT_GE(animal->smallHatPos.y, animal->smallHatSleepPos.y);
    }
    EXPECT_EQ(pedia.GetAnimalWithSlug("giraffe")->smallHatPos, (Vector2{-3, 11}));
    EXPECT_EQ(pedia.GetAnimalWithSlug("giraffe")->smallHatSleepPos, (Vector2{2, 3}));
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
