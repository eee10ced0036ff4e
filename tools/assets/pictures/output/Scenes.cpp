/*
 * Composes sprites into larger pictures for people to look at: regions with their animals, animals
 * in hats, joined path pieces and repeated walls. DrawAllSheets gathers the whole set by name and
 * relies on the other functions here and on DrawSheet. Scenes are painted from back to front,
 * first the ground, then the paths, then the rows of sprites, because Draw covers what is already
 * there. Ground tiles and path pieces that a region lacks are passed over in DrawGround.
 */
#include "tools/assets/pictures/output/Scenes.h"

#include "tools/assets/pictures/output/Animals.h"

#include <algorithm>
#include <set>

namespace assets {
namespace {

constexpr int TILE_WIDTH = 16;
constexpr int TILE_HEIGHT = 12;
constexpr int SCENE_COLUMNS = 16;
constexpr int SCENE_ROWS = 14;
// Multiplied into a tile, this keeps the colours and takes a quarter off the opacity: alpha 255
// becomes 191, and 128 becomes 96.
constexpr Rgba PATH_TINT{255, 255, 255, 191};
constexpr const char* TELLING_HATS[] = {"Hats/small/*op*at", "Hats/small/*unglasses", "Hats/small/*pace*elmet"};

/// The tile of a path that runs round the top half of the scene, or null.
const char* PathAt(int column, int row) {
    // The letters in a piece's name are the sides at which it is open. Column 0 of row 3 is
    // therefore pathBR, a corner open below and to the right, while column 5 of row 5 lies inside
    // the ring and gives null.
    constexpr int LEFT = 0, RIGHT = SCENE_COLUMNS - 1, TOP = 3, BOTTOM = 7;
    if (row < TOP || row > BOTTOM)
        return nullptr;
    if (row == TOP)
        return column == LEFT ? "pathBR" : column == RIGHT ? "pathBL" : "pathLR";
    if (row == BOTTOM)
        return column == LEFT ? "pathTR" : column == RIGHT ? "pathTL" : "pathLR";
    return column == LEFT || column == RIGHT ? "pathTB" : nullptr;
}

void DrawGround(Image& scene, const Library& library, const std::string& folder) {
    // Without this tile the scene keeps the ground that the caller has filled it with.
    if (library.Contains(folder + "empty"))
        scene = Tile(library.Picture(folder + "empty"), scene.width, scene.height);
    for (int row = 0; row < SCENE_ROWS; row++) {
        for (int column = 0; column < SCENE_COLUMNS; column++) {
            const char* path = PathAt(column, row);
            if (!path || !library.Contains(folder + path))
                continue;
            // A copy, since the tint below must not reach the library's picture.
            Image tile = library.Picture(folder + path);
            for (Rgba& pixel : tile.pixels)
                pixel = Multiply(pixel, PATH_TINT);
            Draw(scene, tile, column * TILE_WIDTH, row * TILE_HEIGHT);
        }
    }
}

/// Stands the sprites that fit a pattern on one line, evenly spread.
void DrawRow(Image& scene, const Library& library, const std::string& pattern, int baseline) {
    const std::vector<Exhibit> exhibits = CollectExhibits(library, {pattern});
    const int count = static_cast<int>(exhibits.size());
    for (int i = 0; i < count; i++) {
        const Image& picture = exhibits[i].picture;
        // Each sprite is centred in its own equal share of the width: four sprites in 256 pixels
        // have their middles at 32, 96, 160 and 224. The baseline is the row just below their
        // feet. With no sprites the loop doesn't run, so count is never a zero divisor.
        Draw(scene, picture, scene.width * (2 * i + 1) / (2 * count) - picture.width / 2, baseline - picture.height);
    }
}

Image DrawInHat(const Library& library, const std::string& figure, const HatAnchor& anchor, const Image& hatPicture) {
    constexpr int SCALE = HAT_EXHIBIT_SCALE;
    const Image animal = Enlarge(library.Picture(figure), SCALE);
    const Image hat = Enlarge(hatPicture, SCALE);
    // Draw clips at the edge of the scene, so the margin leaves room for the whole hat plus 12
    // unscaled pixels, the highest anchor that AWAKE_BOUNDS allows. The final crop removes what
    // isn't used.
    const int margin = std::max(hat.width, hat.height) + 12 * SCALE;
    Image scene = Pad(animal, {margin, margin, margin, margin});
    // The hat is centred on the anchor, which counts from the middle and the bottom edge of the
    // animal. Scaling before the cast keeps half pixels where the scale is even: at a scale of 4,
    // -5.5 would become -22.
    Draw(scene, hat, scene.width / 2 + static_cast<int>(anchor.x * SCALE) - hat.width / 2,
         margin + animal.height - static_cast<int>(anchor.y * SCALE) - hat.height / 2);
    return Crop(scene, VisibleBox(scene));
}

Image SideBySide(const Image& left, const Image& right) {
    // CollectHatExhibits starts from an empty picture, so the first figure goes to the left edge
    // without a gap.
    const int x = left.width == 0 ? 0 : left.width + HAT_EXHIBIT_SCALE;
    // Height is added at the top alone, so both pictures keep standing on the same bottom line.
    // With heights 30 and 40, the left one gets 10 clear rows above it.
    Image both = Pad(left, {.top = std::max(right.height - left.height, 0), .right = x - left.width + right.width});
    Draw(both, right, x, both.height - right.height);
    return both;
}

/// Every way two path pieces meet: each piece that leaves by its right beside each that enters from the left, and
/// each that leaves by its bottom above each that enters from the top, apart from one another on the region's ground.
Image DrawPathJoins(const Library& library, const std::string& folder) {
    constexpr const char* RIGHT_ENDS[] = {"pathLR", "pathTR", "pathBR"};
    constexpr const char* LEFT_ENDS[] = {"pathLR", "pathTL", "pathBL"};
    constexpr const char* BOTTOM_ENDS[] = {"pathTB", "pathBL", "pathBR"};
    constexpr const char* TOP_ENDS[] = {"pathTB", "pathTL", "pathTR"};
    constexpr int COLUMNS = 9, ROWS = 14, VERTICAL_TOP = 6;
    Image scene = Tile(library.Picture(folder + "empty"), COLUMNS * TILE_WIDTH, ROWS * TILE_HEIGHT);
    const auto put = [&](const char* piece, int column, int row) {
        if (!library.Contains(folder + piece))
            return;
        Image tile = library.Picture(folder + piece);
        for (Rgba& pixel : tile.pixels)
            pixel = Multiply(pixel, PATH_TINT);
        Draw(scene, tile, column * TILE_WIDTH, row * TILE_HEIGHT);
    };
    // Pairs side by side fill rows 0, 2 and 4, and pairs one above the other start at rows 6, 9
    // and 12, with a free row or column after each pair. For i = 2 and j = 1, pathBR and pathTL
    // meet at columns 3 and 4 of row 4, and again in column 3 at rows 12 and 13.
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 3; j++) {
            put(RIGHT_ENDS[i], 3 * j, 2 * i);
            put(LEFT_ENDS[j], 3 * j + 1, 2 * i);
            put(BOTTOM_ENDS[i], 3 * j, VERTICAL_TOP + 3 * i);
            put(TOP_ENDS[j], 3 * j, VERTICAL_TOP + 3 * i + 1);
        }
    }
    return scene;
}

/// An animal's figure in one pose, then its variations and frames, which wear the hat where the figure does.
std::vector<std::string> FiguresOf(const Library& library, const Animal& animal, const char* folder) {
    const std::string figure = animal.Figure(folder);
    std::vector<std::string> figures{figure};
    for (const Match& match : library.Find(figure + "*")) {
        std::string_view suffix = std::string_view(match.name).substr(figure.size());
        if (suffix.starts_with('_'))
            suffix.remove_prefix(1);
        // For a figure "sheep" this takes "sheep2" and "sheep_10" but not "sheepdog". The pattern
        // also finds the figure itself, whose empty suffix is refused because it already heads the
        // list.
        if (!suffix.empty() && std::ranges::all_of(suffix, [](char c) { return c >= '0' && c <= '9'; }))
            figures.push_back(match.name);
    }
    return figures;
}

} // namespace

Image DrawRegion(const Library& library, const std::string& region) {
    const std::string folder = "Region/" + region + "/";
    Image scene = Tile(SheetStyle().ground, SCENE_COLUMNS * TILE_WIDTH, SCENE_ROWS * TILE_HEIGHT);
    DrawGround(scene, library, folder + "bg/");
    // The numbers are baselines in unscaled pixels of a scene 168 high. They increase, so a lower
    // row is drawn later and stands in front of the one above it.
    const std::pair<const char*, int> rows[] = {{"colls/*", 34},         {"animals/*", 64},
                                                {"animals_sleep/*", 79}, {"animals/*", 94},
                                                {"animals_big/*", 130},  {"animals_big_sleep/*", 162}};
    for (const auto& [pattern, baseline] : rows)
        DrawRow(scene, library, folder + pattern, baseline);
    return scene;
}

std::vector<Exhibit> CollectHatExhibits(const Library& library, const std::vector<std::string>& wearers,
                                        const std::vector<std::string>& hatPatterns) {
    const std::vector<Exhibit> hats = CollectExhibits(library, hatPatterns);
    std::vector<Animal> animals = FindAnimals(library);
    // Wearers may name slugs or regions, and an empty list keeps every animal.
    std::erase_if(animals, [&](const Animal& animal) {
        return !wearers.empty() && !std::ranges::count(wearers, animal.slug) &&
               !std::ranges::count(wearers, animal.region);
    });
    // One animal gets an exhibit per hat, labelled with the hat. Several animals get one exhibit
    // each, labelled with the slug, that shows all hats in a line. Five hats thus make five
    // exhibits for one animal, but three for three animals.
    const bool isOneAnimal = animals.size() == 1;
    std::vector<Exhibit> exhibits;
    for (const Animal& animal : animals) {
        for (const Exhibit& hat : hats) {
            // Runs at the first hat of each animal in either case, so exhibits.back() below
            // belongs to the current animal.
            if (isOneAnimal || &hat == &hats.front())
                exhibits.push_back({isOneAnimal ? hat.label : animal.slug, {}});
            for (const char* folder : {"animals", "animals_sleep"}) {
                // A pose without a figure or an anchor is left out of the picture, whereas
                // MakeHatAnchorTable throws for it.
                if (!library.Contains(animal.Figure(folder)) || !library.sprites().at(animal.Figure(folder)).hat)
                    continue;
                const HatAnchor& anchor = *library.sprites().at(animal.Figure(folder)).hat;
                for (const std::string& figure : FiguresOf(library, animal, folder)) {
                    exhibits.back().picture =
                        SideBySide(exhibits.back().picture, DrawInHat(library, figure, anchor, hat.picture));
                }
            }
        }
    }
    return exhibits;
}

std::map<std::string, Image> DrawAllSheets(const Library& library) {
    // Maps the name of a sheet to its patterns. Many sprites lead to the same pattern, and the set
    // keeps it once, so CollectExhibits doesn't repeat them.
    std::map<std::string, std::set<std::string>> families;
    if (!library.Find("*").empty())
        families["Loose"] = {"*"};
    for (const Match& match : library.Find("*/**")) {
        if (match.captures[0] != "Region")
            families[match.captures[0]].insert(match.captures[0] + "/**");
    }
    // Sprites directly in a region's folder share a sheet per region.
    for (const Match& match : library.Find("Region/*/*")) {
        families["Region-" + match.captures[0]].insert("Region/" + match.captures[0] + "/*");
    }
    // Deeper sprites are grouped by the second capture, the folder inside the region. The sheet
    // "Region-animals" therefore shows the animals of all regions together.
    for (const Match& match : library.Find("Region/*/*/**")) {
        families["Region-" + match.captures[1]].insert("Region/*/" + match.captures[1] + "/**");
    }
    std::map<std::string, Image> sheets;
    for (const auto& [family, patterns] : families) {
        sheets[family] = DrawSheet(library, CollectExhibits(library, {patterns.begin(), patterns.end()}), {.scale = 4});
    }
    for (const Animal& animal : FindAnimals(library)) {
        const std::string name = "Scene-" + animal.region;
        // A region with several animals comes up several times, but its scene is drawn once. At
        // the default scale of 6, its 256 by 168 pixels become 1536 by 1008.
        if (!sheets.contains(name))
            sheets[name] = Enlarge(DrawRegion(library, animal.region), SheetStyle().scale);
    }
    const std::vector<std::string> tellingHats(std::begin(TELLING_HATS), std::end(TELLING_HATS));
    sheets["Hats-on-everyone"] = DrawSheet(library, CollectHatExhibits(library, {}, tellingHats), {.scale = 2});
    std::vector<Exhibit> joins;
    // Searching for the `empty` tile picks the regions that have one, which DrawPathJoins uses
    // without checking.
    for (const Match& match : library.Find("Region/*/bg/empty"))
        joins.push_back({match.captures[0], DrawPathJoins(library, "Region/" + match.captures[0] + "/bg/")});
    sheets["Ground-joins"] = DrawSheet(library, joins, {.scale = 3});
    std::vector<Exhibit> walls;
    for (const Exhibit& wall : CollectExhibits(library, {"Walls/*", "Region/*/colls/*wall"}))
        walls.push_back({wall.label, Tile(wall.picture, 3 * wall.picture.width, 3 * wall.picture.height)});
    sheets["Walls-repeated"] = DrawSheet(library, walls, {.scale = 4});
    // If a single animal has this slug, each hat gets its own labelled exhibit.
    sheets["Hats-on-sheep"] =
        DrawSheet(library, CollectHatExhibits(library, {"sheep"}, {"Hats/small/*"}), {.scale = 4});
    return sheets;
}

} // namespace assets
