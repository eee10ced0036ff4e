// The list of requests from space, as a player sees it.

#include "game/catalogue/AnimalPedia.h"
#include "game/core/quests/QuestManager.h"
#include "game/ui/panels/PanelManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/SaveBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace testing;

/// Relative luminance, as the eye weighs the three primaries.
double Luminance(platform::Rgba pixel) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(pixel.r) + 0.7152 * linear(pixel.g) + 0.0722 * linear(pixel.b);
}

/// How far apart two luminances are to the eye: 1 is none, 21 black on white.
double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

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

    /// The pixel at a point of the screen.
    static platform::Rgba PixelAt(const platform::Image& picture, Vector2 point) {
        const float scale = static_cast<float>(picture.width) / Config::WIDTH;
        return picture.At(static_cast<int>((point.x + Config::HALF_WIDTH) * scale),
                          static_cast<int>((Config::HALF_HEIGHT - point.y) * scale));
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
    const float left = std::max(band->bounds().xMin() + RIM, -Config::HALF_WIDTH);
    const float right = std::min(band->bounds().xMax() - RIM, Config::HALF_WIDTH);
    const auto isCovered = [&](Vector2 point) {
        const auto covers = [&](const drive::Seen& thing) { return thing.bounds().Contains(point); };
        return std::any_of(band + 1, view.sprites.cend(), covers) || std::ranges::any_of(view.labels, covers);
    };
    std::vector<double> bandShades;
    for (float y = band->bounds().yMin() + RIM + 0.5f; y < band->bounds().yMax() - RIM; y++) {
        for (float x = left + 0.5f; x < right; x++) {
            if (!isCovered({x, y}))
                bandShades.push_back(Luminance(PixelAt(picture, {x, y})));
        }
    }
    ASSERT_GT(bandShades.size(), 500u);
    std::ranges::sort(bandShades);
    const double bandShade = bandShades[bandShades.size() / 2];

    // The sheet just above the band, left of the coins.
    const double sheetShade = Luminance(PixelAt(picture, {left + 4, band->bounds().yMax() + 1.5f}));
    EXPECT_LT(bandShade, sheetShade) << "A dark band on the panel's sheet";

    // Light letters on the dark band: the caption's lightest pixel is its ink, unless the band is lighter still.
    double captionShade = 0;
    const Rect box = caption->bounds();
    for (float y = box.yMin() + 0.25f; y < box.yMax(); y += 0.5f) {
        for (float x = box.xMin() + 0.25f; x < box.xMax(); x += 0.5f)
            captionShade = std::max(captionShade, Luminance(PixelAt(picture, {x, y})));
    }
    EXPECT_GT(captionShade, bandShade);
    EXPECT_GT(Contrast(captionShade, bandShade), 2) << captionShade << " over " << bandShade;
}

// A small phone, and a tall one.
INSTANTIATE_TEST_SUITE_P(Screens, QuestListTest, Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
