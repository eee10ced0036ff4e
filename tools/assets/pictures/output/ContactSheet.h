#pragma once

#include "tools/assets/pictures/Library.h"

namespace assets {

/// One picture of a contact sheet.
struct Exhibit {
    std::string label;
    Image picture;
};

struct SheetStyle {
    int scale = 6;
    /// In pixels of the sheet; a wider exhibit widens it.
    int width = 1600;
    /// Repeated behind everything.
    Image ground{1, 1, {0x7c, 0xb3, 0x6b, 0xff}};
};

/// The sprites that fit the patterns, labelled with the last part of their names.
std::vector<Exhibit> CollectExhibits(const Library& library, const std::vector<std::string>& patterns);

/// Shuffles the exhibits and labels them with numbers, for a test of who recognises what. Returns the key.
std::string Disguise(std::vector<Exhibit>& exhibits, unsigned seed);

/// Lays the exhibits out in rows, enlarged, each above its label.
Image DrawSheet(const Library& library, const std::vector<Exhibit>& exhibits, const SheetStyle& style);

} // namespace assets
