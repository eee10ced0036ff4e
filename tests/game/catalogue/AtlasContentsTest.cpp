/*
 * Compares the packed atlases with the pictures that the catalogue and a set of written lists call
 * for. Name lists, partly drawn from AnimalPedia, are looked up through the atlas manager to check
 * that a picture exists, lies in the right atlas and has the size of those it alternates with. The
 * pixel tests go round the manager: ReadFrames cuts frames out of the main atlas's PNG by its JSON
 * table, and the tests compare them to find copied figures, identical visitors and hats placed too
 * high or too low. The fixture must have set up the pedia before a list is built.
 */
#include "game/catalogue/AnimalPedia.h"
#include "platform/Image.h"
#include "tests/support/VexloTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Names = std::vector<std::string>;

/// `prefix` followed by each of `from` to `to`.
Names Counted(const std::string& prefix, int from, int to) {
    Names names;
    // Both ends are included, so 0 to 3 gives four names, and a `from` above `to` gives none.
    for (int i = from; i <= to; i++)
        names.push_back(fmt::format("{}{}", prefix, i));
    return names;
}

Names Prefixed(const std::string& prefix, const Names& tails) {
    Names names;
    for (const std::string& tail : tails)
        names.push_back(prefix + tail);
    return names;
}

// The parts keep their order and their repeats. A name that stands in two parts is merged only by
// the set in EveryPictureIsInItsAtlas, where it makes the number of distinct names fall short.
Names Joined(std::initializer_list<Names> parts) {
    Names names;
    for (const Names& part : parts)
        names.insert(names.end(), part.begin(), part.end());
    return names;
}

// The spelling is that of the atlas folders, under both "Region/" and "Explore/". RegionArt
// multiplies this list out, so one more region here adds 7 ground tiles and 11 skins to the
// expected count.
const Names REGIONS = {"Farm",     "Polar",  "Jungle", "Savanna", "Northern", "Outback",
                       "Mountain", "IceAge", "Dino",   "City",    "Moon",     "Mars"};

const Names HATS = {"BackwardsCap", "BaseballHat", "BavarianHat", "Beret",        "BowlerHat",      "CenturionHelmet",
                    "ChefHat",      "Crown",       "DerbyHat",    "Fez",          "FirefighterHat", "FootballHelmet",
                    "GradCap",      "Halo",        "Hardhat",     "JesterHat",    "PirateHat",      "PoliceHat",
                    "SantaHat",     "SpaceHelmet", "StripedHat",  "SunHat",       "Sunglasses",     "TenGallonHat",
                    "TopHat",       "TrafficCone", "VRHMD",       "VikingHelmet", "Visor",          "WinterHat",
                    "WitchHat"};

// An item with numbered frames is listed by its first one, such as "fountain_00". DecorationFrames
// then goes on from 1 for these, so that the two lists don't overlap: 30 names here and 46 there
// make the 76 that the test expects.
const Names DECORATIONS = {"shrub",
                           "tree",
                           "modern_couch",
                           "fancy_chair",
                           "campfire",
                           "chaise_lounge",
                           "statue",
                           "ship_in_a_bottle",
                           "large_fountain_00",
                           "lighthouse",
                           "jackolantern",
                           "rock",
                           "flowers_pink",
                           "flowers_purple",
                           "flowers_red",
                           "oasis",
                           "goldvase",
                           "thedress_00",
                           "xmastree",
                           "beachumbrella",
                           "sunflower",
                           "fountain_00",
                           "gift",
                           "swimmingpool",
                           "painting",
                           "birthdaycake",
                           "fishtank_00",
                           "nightlight",
                           "golf_00",
                           "lavalamp"};

/// The frames and lights that a decoration in a pen steps through, beyond its own picture.
Names DecorationFrames() {
    // Counted appends a plain number, so the leading zero of a two-digit frame number belongs to
    // the prefix. "lighthouse_L0" from 0 to 7 gives "lighthouse_L00" to "lighthouse_L07"; a frame
    // 10 would need a prefix without the zero.
    return Joined({{"campfire_00", "lavalamp_00", "thedress_01", "nightlight_light"},
                   Counted("campfire_L0", 0, 3),
                   Counted("lavalamp_L0", 0, 6),
                   Counted("large_fountain_0", 1, 2),
                   Counted("fountain_0", 1, 2),
                   Counted("fishtank_0", 1, 3),
                   Counted("golf_0", 1, 4),
                   Counted("lighthouse_L0", 0, 7),
                   Counted("xmastree_L0", 0, 4),
                   Counted("jackolantern_light_0", 0, 2),
                   Counted("birthdaycake_light_0", 0, 3)});
}

const Names SKINS = {"SimpleButton",  "ChipBG", "ChipFront", "ChipFrontHighlight",
                     "OuterGridLine", "TabBG",  "TopBarBG",  "RewardPopup",
                     "GameOverBox",   "PlotBG", "HatChipBG"};

const Names GROUND = {"empty", "pathTB", "pathLR", "pathTL", "pathTR", "pathBL", "pathBR"};

const Names VEHICLES = {
    "Region/Helipad/balloon/balloon",       "Region/Helipad/blimp/blimp",       "Region/Helipad/dualrotor/dualrotor",
    "Region/Helipad/fiftyseven/fiftyseven", "Region/Helipad/gondola/gondola",   "Region/Helipad/largechopper/large",
    "Region/Helipad/smallchopper/small",    "Region/Helipad/timeboni/timeboni", "Region/Helipad/ultralight/ultralight",
    "Region/Helipad/warper/warper",         "Region/LaunchPad/mars/rocket",     "Region/LaunchPad/moon/rocket"};

// The folder is kept up to and including its last slash and the picture's name is replaced.
// "Region/Helipad/smallchopper/small" gives "Region/Helipad/smallchopper/shadow", while
// "Region/LaunchPad/mars/rocket" gives "Region/LaunchPad/mars/rocket_shadow".
Names VehicleShadows() {
    Names names;
    for (const std::string& vehicle : VEHICLES)
        names.push_back(vehicle.substr(0, vehicle.rfind('/') + 1) +
                        (vehicle.starts_with("Region/LaunchPad") ? "rocket_shadow" : "shadow"));
    return names;
}

const Names ENTRANCE = {"arch/G",
                        "arch/R0",
                        "arch/O0",
                        "arch/O1",
                        "arch/V0",
                        "arch/A0",
                        "arch/V1",
                        "arch/I",
                        "arch/V2",
                        "arch/A1",
                        "arch/R1",
                        "arch/arch",
                        "arch/arch_shadow",
                        "arch/sign_off",
                        "building",
                        "top_garden",
                        "topiaries/elephant",
                        "fountain/fountain_0",
                        "fountain/fountain_1",
                        "fountain/fountain_2",
                        "objects/benchB",
                        "objects/benchL",
                        "objects/benchR",
                        "objects/benchT",
                        "objects/garbage",
                        "objects/tree",
                        "objects/lamppost",
                        "objects/lamp_light_off",
                        "objects/lamp_light_on"};

// These are folder names in the trophy atlas. The stands have a fifth folder, "Pedestal", which is
// joined on where it is needed because it holds no statues in these lists.
const Names GRADES = {"Bronze", "Silver", "Gold", "Diamond"};

// Holds the two atlases, against which the owner of an element is compared, and a catalogue of its
// own, from which the lists of animals, trophies and scenery are drawn.
class AtlasContentsTest : public VexloTest {
protected:
    AtlasContentsTest() {
        mainAtlas = Vexlo::atlasManager->LoadAtlas("Atlases/MainAtlas");
        trophyAtlas = Vexlo::atlasManager->LoadAtlas("Atlases/TrophyAtlas");
        pedia.Setup();
    }

    /// Every small and big figure, awake and asleep, with the variations and frames that some animals add.
    Names Animals() const {
        Names names;
        // Four folders times 84 animals give 336 names. The variations below add 6 for the snowy
        // owl, 4 each for the fuzzlet and the rock, 3 for the sewer turtle, 2 for the phoenix and
        // 3 for the marsmallow, which makes 358.
        for (const char* folder : {"animals", "animals_sleep", "animals_big", "animals_big_sleep"})
            for (const AnimalData* animal : pedia.allAnimals)
                names.push_back(fmt::format("Region/{}/{}/{}", animal->region->slug, folder, animal->slug));
        // Numbers start at 1 because the picture without a number is already in the list from the
        // loop above. The separator is a parameter for the sake of the phoenix, whose frames are
        // "phoenix1" and "phoenix2" where others have "rock_1". The slug must be one the pedia
        // knows, as its region is read straight from the result.
        const auto variations = [&](const char* slug, int count, bool asleepToo, const char* separator = "_") {
            const std::string region = pedia.GetAnimalWithSlug(slug)->region->slug;
            for (int i = 1; i <= count; i++) {
                names.push_back(fmt::format("Region/{}/animals/{}{}{}", region, slug, separator, i));
                if (asleepToo)
                    names.push_back(fmt::format("Region/{}/animals_sleep/{}{}{}", region, slug, separator, i));
            }
        };
        variations("snowyowl", 3, true);
        variations("fuzzlet", 2, true);
        variations("rock", 2, true);
        variations("sewerturtle", 3, false);
        variations("phoenix", 2, false, "");
        variations("marsmallow", 3, false);
        return names;
    }

    /// Every statue and every stand, in the trophy atlas.
    Names Trophies() const {
        Names names;
        for (const std::string& grade : GRADES)
            for (const AnimalData* animal : pedia.allAnimals)
                names.push_back(grade + "/" + animal->slug);
        // Five folders with three stands each add 15 names to the 4 times 84 statues, 351 in all.
        for (const std::string& grade : Joined({GRADES, {"Pedestal"}}))
            for (const char* stand : {"TrophyStand", "TrophyStand_Pen", "TrophyStand_PenLights"})
                names.push_back(grade + "/" + stand);
        return names;
    }

    Names RegionArt() const {
        Names names;
        for (const std::string& region : REGIONS) {
            for (const std::string& tile : GROUND)
                names.push_back(fmt::format("Region/{}/bg/{}", region, tile));
            for (const std::string& skin : SKINS)
                names.push_back(fmt::format("Explore/{}/{}", region, skin));
        }
        return names;
    }

    // The paths come from the regions' themes, so a path that two regions share would be listed
    // twice but counted once by the test.
    Names Scenery() const {
        Names names;
        for (const RegionData* region : pedia.regions)
            for (const CollidableData& scenery : region->theme.collidables)
                names.push_back(scenery.spritePath);
        return names;
    }

    // Both pointers come from LoadAtlas and are only compared with the atlas that an element
    // names; the fixture doesn't delete them.
    FAtlas* mainAtlas = nullptr;
    FAtlas* trophyAtlas = nullptr;
    AnimalPedia pedia;
};

} // namespace

TEST_F(AtlasContentsTest, EveryPictureIsInItsAtlas) {
    // These names are in lower case, unlike REGIONS, so that list can't be reused here.
    const Names frontPages = {"farm",     "polar",  "jungle", "savanna", "northern", "outback",
                              "mountain", "iceage", "dino",   "city",    "moon",     "mars"};
    // The construction workers skip number 11: 1 to 10 and 12 to 19 are 18 pictures. With 16 at
    // the helipad and 12 at the launch pad they make 46.
    const Names workers = Joined(
        {Prefixed("Region/Construction/workers/", Joined({Counted("", 1, 10), Counted("", 12, 19)})),
         Counted("Region/Helipad/workers/AirportPeopleM", 0, 7), Counted("Region/Helipad/workers/AirportPeopleF", 0, 7),
         Counted("Region/LaunchPad/workers/SpacePeopleM", 0, 5),
         Counted("Region/LaunchPad/workers/SpacePeopleF", 0, 5)});
    const Names props =
        Joined({Prefixed("Walls/", {"concrete", "fence", "wallL", "wallR", "wallT", "comboWall"}),
                Prefixed("Region/Entrance/", ENTRANCE),
                {"Region/LaunchPad/moon_sign", "Region/HoldingPen/skyway", "Region/Groova/effects/GroovaLightA"},
                Counted("Region/Groova/groova_ball_tiny/ball", 0, 2),
                Prefixed("Collectibles/", {"TipCoin1", "TipCoin5", "TipCoin10", "TipCoin25", "TipCoin100",
                                           "TipCoin1000", "TipCoinGlim1", "TipCoinShadow", "Glim1"}),
                Prefixed("Extra/", {"animal_shadow", "animal_shadow_big", "ExclamationMark", "MysteryAnimalBig"})});
    const Names toys = Prefixed("Toys/", Joined({{"BasketBall", "Baseball", "SoccerBall", "BeachBall", "DiamondBall",
                                                  "BallOverlay", "ToyStand"},
                                                 Counted("Disc_", 0, 3),
                                                 Counted("Football_", 0, 4),
                                                 Counted("Drone_", 0, 3)}));

    // Each row pairs a list with its number of distinct names and the atlas that must hold them.
    // The number is written by hand because a loop over the names can't notice one that has
    // dropped out of the list, such as an animal missing from the pedia. Sums like 6 + 29 + 6 + 9
    // + 4 follow the parts of the list in order.
    const struct {
        const char* family;
        Names names;
        std::size_t count;
        FAtlas* atlas;
    } families[] = {
        {"animals", Animals(), 358, mainAtlas},
        {"visitors", Joined({Counted("People/PeopleM", 0, 63), Counted("People/PeopleF", 0, 63)}), 128, mainAtlas},
        {"workers", workers, 46, mainAtlas},
        {"keeper", Prefixed("Vivarkeeper/", {"vov", "vov_groova", "eyes", "eyes_blink", "mouth", "mouth_open"}), 6,
         mainAtlas},
        {"hats", Prefixed("Hats/small/", HATS), 31, mainAtlas},
        {"decorations", Prefixed("Decor/", Joined({DECORATIONS, DecorationFrames()})), 76, mainAtlas},
        {"toys", toys, 20, mainAtlas},
        {"trophies", Trophies(), 351, trophyAtlas},
        {"garden", Prefixed("Garden/", {"Tree", "DirtPile", "Cone", "Fence", "TrophyShadow"}), 5, trophyAtlas},
        {"props", props, 6 + 29 + 6 + 9 + 4, mainAtlas},
        {"tiles and skins", RegionArt(), 84 + 132, mainAtlas},
        {"scenery", Joined({Scenery(), {"Region/IceAge/colls/icewall"}}), 47 + 1, mainAtlas},
        {"front pages", Prefixed("Newspapers/", frontPages), 12, mainAtlas},
        {"vehicles",
         Joined({VEHICLES, VehicleShadows(),
                 Prefixed("Region/Helipad/blades/", {"top_blades", "top_blades_big", "tail_blades"})}),
         12 + 12 + 3, mainAtlas},
        {"debug shapes", Prefixed("Debug/", {"Square", "Circle", "Triangle"}), 3, mainAtlas},
    };
    for (const auto& [family, names, count, atlas] : families) {
        SCOPED_TRACE(family);
        // The set drops repeats, so a name listed twice can't make up for one that is missing.
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), count);
        for (const std::string& name : names) {
            // A missing name ends the whole test here, before the next line would read the atlas
            // of an element that isn't there. An element in the wrong atlas is only reported, and
            // the loop goes on.
            ASSERT_TRUE(Vexlo::atlasManager->DoesContainElementWithName(name)) << name;
            EXPECT_EQ(Vexlo::atlasManager->GetElementWithName(name)->atlas, atlas) << name;
        }
    }
}

namespace {

/// The opaque pixels of a frame, standing on the middle of its bottom edge as the park stands a figure.
struct Outline {
    int width = 0;
    int height = 0;
    std::vector<bool> isFilled;

    // Pixels are stored row by row from the top, so (x, y) is at y * width + x. A point outside
    // the frame counts as empty, which lets Overlap ask about places that only the larger shape
    // reaches.
    bool At(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height && isFilled[y * width + x]; }

    /// How much of the two shapes is shared, from 0 for none to 1 for the same shape.
    friend float Overlap(const Outline& a, const Outline& b) {
        // Both shapes are laid on a canvas as large as the larger width and the larger height. For
        // frames of 10 by 20 and 14 by 16 that is 14 by 20: the first moves 2 columns to the
        // right, and the second starts 4 rows down, so that both stand on the bottom row. An odd
        // difference in width is rounded down, which leaves that shape half a pixel left of the
        // middle.
        const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
        int both = 0, either = 0;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                const bool inA = a.At(x - (width - a.width) / 2, y - (height - a.height));
                const bool inB = b.At(x - (width - b.width) / 2, y - (height - b.height));
                both += inA && inB;
                either += inA || inB;
            }
        }
        // Pixels filled in both are divided by pixels filled in at least one, so a difference in
        // size lowers the result as well as one in shape. One of the two must have a filled pixel,
        // or there is nothing to divide by.
        return static_cast<float>(both) / static_cast<float>(either);
    }
};

/// The frames of the main atlas whose names pass `isWanted`, by their names.
std::map<std::string, platform::Image> ReadFrames(const platform::Resources& resources,
                                                  const std::function<bool(std::string_view)>& isWanted) {
    // The whole texture is decoded on every call, so a test reads its frames once and keeps the
    // map. The frames are copies and outlive the texture.
    const platform::Image texture = *platform::DecodePng(*resources.Read("Atlases/MainAtlas.png"));
    const nlohmann::json table = nlohmann::json::parse(*resources.Read("Atlases/MainAtlas.json"));
    std::map<std::string, platform::Image> frames;
    for (const auto& [file, entry] : table["frames"].items()) {
        // The table's keys are file names, and the part from the last dot on is cut off to match
        // the names the game uses. A key without a dot stays whole.
        const std::string name = file.substr(0, file.rfind('.'));
        if (!isWanted(name))
            continue;
        // The box gives the frame's place and size within the texture, so pixel (0, 0) of the
        // frame is the texture's pixel at the box's x and y.
        const nlohmann::json& box = entry["frame"];
        platform::Image frame(box["w"], box["h"]);
        for (int y = 0; y < frame.height; y++)
            for (int x = 0; x < frame.width; x++)
                frame.At(x, y) = texture.At(int(box["x"]) + x, int(box["y"]) + y);
        frames[name] = std::move(frame);
    }
    return frames;
}

/// The big figures of one pose, by animal.
std::map<std::string, Outline> ReadOutlines(const platform::Resources& resources, const std::string& folder) {
    std::map<std::string, Outline> outlines;
    // The slashes around the folder matter: without them "animals_big" would also match the
    // figures in "animals_big_sleep".
    const auto isFigure = [&](std::string_view name) {
        return name.starts_with("Region/") && name.find("/" + folder + "/") != name.npos;
    };
    for (const auto& [name, frame] : ReadFrames(resources, isFigure)) {
        // The key is the last part of the name, the animal's slug. Two figures with the same slug
        // would end up in one entry, which the caller notices by the size of the map.
        Outline& outline = outlines[name.substr(name.rfind('/') + 1)] = {frame.width, frame.height, {}};
        // Any pixel that isn't fully transparent counts as filled, whatever its colour, so a
        // recoloured copy has the same outline as its model.
        for (const platform::Rgba pixel : frame.pixels)
            outline.isFilled.push_back(pixel.a > 0);
    }
    return outlines;
}

/// How many pixels tell two frames apart; a frame of another size differs in all of its own.
std::size_t Differences(const platform::Image& a, const platform::Image& b) {
    // This also keeps the loop below within both frames, since it takes its range from the first
    // one alone.
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i++)
        count += a.pixels[i] != b.pixels[i];
    return count;
}

} // namespace

TEST_F(AtlasContentsTest, NoTwoBigFiguresShareAnOutline) {
    // Lying figures are all low and round, so they may share more of their shape than standing ones. A figure copied
    // from another and recoloured, or changed in a few pixels, shares nearly all of it.
    const std::pair<const char*, float> poses[] = {{"animals_big", 0.9f}, {"animals_big_sleep", 0.95f}};
    for (const auto& [folder, mostShared] : poses) {
        const std::map<std::string, Outline> outlines = ReadOutlines(resources, folder);
        // Without this check a figure that wasn't found would simply not be compared, and the test
        // would pass.
        ASSERT_EQ(outlines.size(), pedia.allAnimals.size());
        // The second figure starts after the first, so a pair is compared once and no figure with
        // itself: 84 animals make 3486 pairs in a pose.
        for (auto a = outlines.begin(); a != outlines.end(); ++a)
            for (auto b = std::next(a); b != outlines.end(); ++b)
                EXPECT_LT(Overlap(a->second, b->second), mostShared) << folder << ": " << a->first << ", " << b->first;
    }
}

TEST_F(AtlasContentsTest, NoTwoVisitorsLookAlike) {
    // Another shirt or hair colour changes a dozen pixels or more; a copy that was forgotten changes none.
    constexpr std::size_t FEWEST_DIFFERENCES = 12;
    const std::map<std::string, platform::Image> visitors =
        ReadFrames(resources, [](std::string_view name) { return name.starts_with("People/People"); });
    // All the visitors must be found before the comparison of their 8128 pairs means anything.
    ASSERT_EQ(visitors.size(), 128u);
    for (auto a = visitors.begin(); a != visitors.end(); ++a)
        for (auto b = std::next(a); b != visitors.end(); ++b)
            EXPECT_GE(Differences(a->second, b->second), FEWEST_DIFFERENCES) << a->first << ", " << b->first;
}

TEST_F(AtlasContentsTest, PicturesThatTakeTurnsShareTheirFrame) {
    // Both are plain character pointers, so a suffix has to be a std::string before it can be
    // added to them.
    const auto phoenix = "Region/Jungle/animals/phoenix", marsmallow = "Region/Mars/animals/marsmallow";
    const Names stands = {"TrophyStand_Pen", "TrophyStand_PenLights"};
    // A group lists pictures that are shown in one another's place, and it must not be empty
    // because its first picture sets the size for the rest. Some groups start with the picture
    // without a number, which Counted can't produce.
    std::vector<Names> groups = {
        {phoenix, phoenix + std::string("1"), phoenix + std::string("2")},
        Joined({{marsmallow}, Counted(marsmallow + std::string("_"), 1, 3)}),
        Prefixed("Decor/", Joined({{"campfire_00"}, Counted("campfire_L0", 0, 3)})),
        Prefixed("Decor/", Joined({{"lavalamp_00"}, Counted("lavalamp_L0", 0, 6)})),
        Prefixed("Decor/", Joined({{"lighthouse"}, Counted("lighthouse_L0", 0, 7)})),
        Prefixed("Decor/", Joined({{"jackolantern"}, Counted("jackolantern_light_0", 0, 2)})),
        Prefixed("Decor/", Joined({{"xmastree"}, Counted("xmastree_L0", 0, 4)})),
        Prefixed("Decor/", Joined({{"birthdaycake"}, Counted("birthdaycake_light_0", 0, 3)})),
        Prefixed("Decor/", {"nightlight", "nightlight_light"}),
        Prefixed("Decor/", {"thedress_00", "thedress_01"}),
        Counted("Decor/large_fountain_0", 0, 2),
        Counted("Decor/fountain_0", 0, 2),
        Counted("Decor/fishtank_0", 0, 3),
        Counted("Decor/golf_0", 0, 4),
        Prefixed("Region/Entrance/arch/", {"sign_off", "G", "R0", "O0", "O1", "V0", "A0", "V1", "I", "V2", "A1", "R1"}),
        Counted("Region/Entrance/fountain/fountain_", 0, 2),
        Prefixed("Region/Entrance/objects/", {"lamp_light_off", "lamp_light_on"}),
        Counted("Region/Groova/groova_ball/ball", 0, 2),
        Counted("Region/Groova/groova_ball_tiny/ball", 0, 2),
        Counted("Toys/Disc_", 0, 3),
        Counted("Toys/Football_", 0, 4),
        Counted("Toys/Drone_", 0, 3),
    };
    // Only the two stands for pens take turns; the plain "TrophyStand" may have a size of its own.
    for (const std::string& grade : Joined({GRADES, {"Pedestal"}}))
        groups.push_back(Prefixed(grade + "/", stands));
    for (const Names& group : groups) {
        const Vector2 size = Vexlo::atlasManager->GetElementWithName(group[0])->sourceSize;
        for (const std::string& name : group)
            EXPECT_EQ(Vexlo::atlasManager->GetElementWithName(name)->sourceSize, size) << name << " and " << group[0];
    }
}

TEST_F(AtlasContentsTest, EveryHatSitsOnItsWearersHead) {
    // An anchor places the hat's centre, and each hat's frame is padded so that its centre is where it meets the head.
    // Ears, antlers and flames rise up to 3 above the head on either side of it.
    constexpr float MOST_SUNKEN = -3, MOST_RAISED = 0;
    // An anchor is found by the animal's slug and then by "awake" or "asleep". Its first number is
    // the distance from the middle of the figure, its second the height above the bottom edge.
    const nlohmann::json anchors = nlohmann::json::parse(*resources.Read("Data/HatAnchors.json"));
    const auto isSmallFigure = [](std::string_view name) {
        return name.starts_with("Region/") &&
               (name.find("/animals/") != name.npos || name.find("/animals_sleep/") != name.npos);
    };
    std::size_t count = 0;
    for (const auto& [name, figure] : ReadFrames(resources, isSmallFigure)) {
        // Variations share the anchor of their animal, so the number and then the underscore are
        // taken off: "snowyowl_2" becomes "snowyowl" and "phoenix1" becomes "phoenix". A slug that
        // ended in a digit of its own would lose it here too.
        std::string slug = name.substr(name.rfind('/') + 1);
        while (std::isdigit(static_cast<unsigned char>(slug.back())))
            slug.pop_back();
        if (slug.back() == '_')
            slug.pop_back();
        // `at` throws for an unknown slug or pose, so an animal without an anchor fails the test.
        const nlohmann::json& anchor = anchors.at(slug).at(name.find("_sleep/") == name.npos ? "awake" : "asleep");
        // The height of the figure's top in the columns on either side of the hat's centre.
        const float centreX = figure.width / 2.0f + anchor[0].get<float>();
        int top = 0;
        // A centre on the border between two columns looks at both: a width of 15 and an offset of
        // -3.5 give 4.0, so columns 3 and 4. With a width of 16 the centre is 4.5, in the middle
        // of column 4, and that column is read twice.
        for (const int x : {static_cast<int>(std::floor(centreX - 0.5f)), static_cast<int>(std::floor(centreX))})
            for (int y = 0; y < figure.height; y++)
                if (x >= 0 && x < figure.width && figure.At(x, y).a > 0) {
                    // Rows count down from the top but anchors count up from the bottom, so a
                    // first filled pixel in row 8 of a frame 20 high gives a top of 12. The higher
                    // of the two columns wins, and the break ends only the search in this one.
                    top = std::max(top, figure.height - y);
                    break;
                }
        // An anchor at 6 over a top of 8 gives -2, which passes; over a top of 5 it gives 1, and
        // the hat would float.
        const float lift = anchor[1].get<float>() - static_cast<float>(top);
        EXPECT_TRUE(lift >= MOST_SUNKEN && lift <= MOST_RAISED)
            << name << " wears its hat " << lift << " above its top";
        count++;
    }
    // Two poses of 84 animals and the 22 variations that Animals lists. The count shows that the
    // filter has let all of them through.
    EXPECT_EQ(count, 84u * 2 + 22);
}
