// The list of requests from space, as a player sees it.

#include "game/catalogue/AnimalPedia.h"
#include "game/core/quests/QuestManager.h"
#include "game/ui/panels/PanelManager.h"
#include "tests/play/PlayTest.h"
#include "tests/play/Shades.h"
#include "tests/support/SaveBuilder.h"

#include <algorithm>

namespace {

using namespace testing;
using namespace shades;

class QuestListTest : public PlayTest, public WithParamInterface<std::pair<int, int>> {
protected:
    QuestListTest() {
        machine.pixelWidth = GetParam().first;
        machine.pixelHeight = GetParam().second;
    }

    /// The list with three kinds waiting in the Space Pen, and a request for one of them.
    void OpenTheList() {
        SaveBuilder().TutorialsDone().Pen("sheep", 25).Pen("cow", 25).Pen("pig", 25).Write();
        Start();
        Wait(1);
        for (const std::string_view slug : {"sheep", "cow", "cow", "pig"})
            ASSERT_TRUE(Core::questManager->HoldAnimal(Core::animalPedia->GetAnimalWithSlug(slug)));
        Quest* quest = Core::questManager->quests.emplace_back(Make<Quest>());
        quest->owner = QuestOwner::WithSlug("Moon");
        quest->rewardSpaceCoins = 12;
        quest->neededAnimals = {Core::animalPedia->GetAnimalWithSlug("cow")};
        Core::panelManager->ShowPanel(PanelType::QuestList);
        Wait(1);
    }
};

TEST_P(QuestListTest, TheHeldAnimalsLieOnADarkBandThatTheirCaptionStandsOutFrom) {
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    const drive::View view = Look();
    const platform::Image picture = Picture();
    const drive::Seen* caption = view.FindLabel("ANIMALS READY FOR SPACE:");
    ASSERT_NE(caption, nullptr);
    EXPECT_THAT(Texts(), IsSupersetOf({"×1", "×2"}));

    // The band is the well that the caption stands on. Its own points are those on the screen, inside its rim, that
    // nothing covers.
    const auto band = std::ranges::find_if(view.sprites, [&](const drive::Seen& sprite) {
        return sprite.name == "UI/Rounded2_InnerShadow_Dark" && sprite.bounds().Contains(caption->center());
    });
    ASSERT_NE(band, view.sprites.end());
    constexpr float RIM = 4;
    const Rect box = band->bounds();
    const Shade bandPixels = ShadeOf(view, band, picture, Inside(box, RIM));
    ASSERT_GT(bandPixels.pixels, 500u);
    const double bandShade = bandPixels.median;

    // The sheet just above the band, left of the coins.
    const float left = std::max(box.xMin() + RIM, -Config::HALF_WIDTH);
    const double sheetShade = Luminance(PixelAt(picture, {left + 4, box.yMax() + 1.5f}));
    EXPECT_LT(bandShade, sheetShade) << "A dark band on the panel's sheet";

    // Light letters on the dark band: the caption's lightest pixel is its ink, unless the band is lighter still.
    const double captionShade = LightestIn(picture, caption->bounds());
    EXPECT_GT(captionShade, bandShade);
    EXPECT_GT(Contrast(captionShade, bandShade), 2) << captionShade << " over " << bandShade;
}

// A small phone, and a tall one.
INSTANTIATE_TEST_SUITE_P(Screens, QuestListTest, Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
