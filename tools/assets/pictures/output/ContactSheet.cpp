/*
 * Lays out pictures as labelled cells in rows on a repeated ground. CollectExhibits finds the
 * pictures by pattern, Disguise can replace their labels with numbers, and DrawSheet turns each
 * into a cell. All rows are filled and measured before the sheet is made, because its size depends
 * on them.
 */
#include "tools/assets/pictures/output/ContactSheet.h"

#include <algorithm>
#include <random>

namespace assets {
namespace {

constexpr const char* LABEL_FONT = "GroovaSevenCondensed";
constexpr Rgba LABEL_INK{0xff, 0xff, 0xff, 0xff};
constexpr Rgba LABEL_PLATE{0x24, 0x14, 0x38, 0xa0};
constexpr int LABEL_SCALE = 2;
constexpr int GAP = 12;

Image DrawLabel(const Library& library, const std::string& text) {
    // The empty image adds nothing to the size of the cell, so DrawCell needs no special case for
    // it.
    if (text.empty() || !library.fonts().contains(LABEL_FONT))
        return {};
    const Image letters = library.fonts().at(LABEL_FONT).Letter(text, LABEL_INK);
    // The plate leaves one pixel free to the left, to the right and above the letters.
    Image plate(letters.width + 2, letters.height + 1, LABEL_PLATE);
    Draw(plate, letters, 1, 1);
    return Enlarge(plate, LABEL_SCALE);
}

Image DrawCell(const Library& library, const Exhibit& exhibit, int scale) {
    const Image picture = Enlarge(exhibit.picture, scale);
    const Image label = DrawLabel(library, exhibit.label);
    Image cell(std::max(picture.width, label.width), picture.height + GAP / 2 + label.height, CLEAR);
    Draw(cell, picture, (cell.width - picture.width) / 2, 0);
    Draw(cell, label, (cell.width - label.width) / 2, cell.height - label.height);
    return cell;
}

} // namespace

std::vector<Exhibit> CollectExhibits(const Library& library, const std::vector<std::string>& patterns) {
    std::vector<Exhibit> exhibits;
    for (const std::string& pattern : patterns) {
        for (const Match& match : library.Find(pattern)) {
            // Without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole
            // name. A sprite that fits two patterns appears twice.
            exhibits.push_back({match.name.substr(match.name.rfind('/') + 1), library.Picture(match.name)});
        }
    }
    return exhibits;
}

std::string Disguise(std::vector<Exhibit>& exhibits, unsigned seed) {
    // The same seed gives the same order again, provided the exhibits come in the same order and
    // the standard library is the same.
    std::ranges::shuffle(exhibits, std::mt19937(seed));
    std::string key;
    for (int number = 1; Exhibit & exhibit : exhibits) {
        // The key must take the old label before the next line overwrites it.
        key += fmt::format("{} {}\n", number, exhibit.label);
        exhibit.label = std::to_string(number++);
    }
    return key;
}

Image DrawSheet(const Library& library, const std::vector<Exhibit>& exhibits, const SheetStyle& style) {
    struct Row {
        std::vector<Image> cells;
        // Starts with the gap on the left; each cell then adds its own width and the gap to its
        // right.
        int width = GAP;
        int height = 0;
    };
    std::vector<Row> rows;
    for (const Exhibit& exhibit : exhibits) {
        Image cell = DrawCell(library, exhibit, style.scale);
        // At a sheet width of 1600, cells of 388 take 400 each: three make 1212, and a fourth
        // would reach 1612, so it starts a new row. A cell that is too wide gets a new row too, so
        // no row is empty.
        if (rows.empty() || rows.back().width + cell.width + GAP > style.width)
            rows.emplace_back();
        rows.back().width += cell.width + GAP;
        rows.back().height = std::max(rows.back().height, cell.height);
        rows.back().cells.push_back(std::move(cell));
    }
    int width = GAP, height = GAP;
    for (const Row& row : rows) {
        width = std::max(width, row.width);
        height += row.height + GAP;
    }
    Image sheet = Tile(Enlarge(style.ground, style.scale), width, height);
    for (int bottom = 0; const Row& row : rows) {
        bottom += GAP + row.height;
        for (int x = GAP; const Image& cell : row.cells) {
            // Cells of a row stand on a common bottom line, which keeps their labels level.
            Draw(sheet, cell, x, bottom - cell.height);
            x += cell.width + GAP;
        }
    }
    return sheet;
}

} // namespace assets
