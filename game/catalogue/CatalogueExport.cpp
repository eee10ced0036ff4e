/*
 * Turns the catalogue into plain text for developers and writes it through the platform's file
 * store. The names become one comma-separated line, while the patterns are laid out region by
 * region as a grid of tabs. Both exports end in WriteExport, which logs either the path or the
 * error.
 */
#include "game/catalogue/CatalogueExport.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/catalogue/AnimalPedia.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

void WriteExport(std::string_view fileName, std::string_view text, std::string_view announcement) {
    platform::Files& files = platform::Files::Get();
    const platform::FileResult result = files.Write(fileName, text, MAX_EXPORT_BYTES);
    platform::LogLine(result ? std::string(announcement) + files.PathOf(fileName).string() : result.error);
}

/// The titles over the patterns, with an empty column after each.
std::string PatternBlock(const RegionData& region) {
    std::vector<std::string> lines(1);
    std::size_t numColumns = 0;
    for (const AnimalData* animal : region.animalDatas) {
        const auto rows = Split(animal->tokenPattern.stringPattern, '|');
        // One column more than the first row has cells, for the gap. No later row may be longer
        // than this width, as the unsigned subtraction below would wrap.
        const std::size_t width = rows.front().size() + 1;
        // New lines start with a tab for each column already used, so that a taller pattern still
        // begins under its own title.
        lines.resize(std::max(lines.size(), rows.size() + 1), std::string(numColumns, '\t'));
        // The title fills one cell and the tabs lead to the next animal's first column. For
        // "__x|_x_|x__" the width is 4, so the next title starts in the fifth column.
        lines[0] += animal->title + std::string(width, '\t');
        for (std::size_t row = 0; row + 1 < lines.size(); row++) {
            // A pattern with fewer rows than its neighbours gets blank cells, which keeps the
            // columns to its right aligned.
            const std::string_view cells = row < rows.size() ? rows[row] : "";
            for (const char cell : cells)
                lines[row + 1] += {cell, '\t'};
            lines[row + 1].append(width - cells.size(), '\t');
        }
        numColumns += width;
    }

    std::string block;
    for (const std::string& line : lines)
        block += line + '\n';
    return block;
}

} // namespace

void ExportAllAnimalNames(const AnimalPedia& animalPedia) {
    std::string slugs;
    for (const AnimalData* animal : animalPedia.allAnimals)
        slugs += (slugs.empty() ? "" : ",") + animal->slug;
    WriteExport("AnimalNames.txt", slugs, "animal names written to ");
}

void ExportAllAnimalPatterns(const AnimalPedia& animalPedia) {
    std::string table;
    for (const RegionData* region : animalPedia.regions)
        table += PatternBlock(*region) + '\n';
    WriteExport("AnimalPatterns.txt", table, "Exported animal patterns to: ");
}
