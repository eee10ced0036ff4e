#pragma once

#include <cstddef>

class AnimalPedia;

// For developers. Each writes a text file into the data folder and logs its path.

/// An export is a few sheets of text for people to read, and no export of the catalogue comes near this.
inline constexpr std::size_t MAX_EXPORT_BYTES = 16 << 20;

/// Has the names exported whenever the catalogue is built.
inline constexpr bool SHOULD_LOG_ANIMAL_NAMES_TO_FILE = false;

/// The animals' slugs, separated by commas.
void ExportAllAnimalNames(const AnimalPedia& animalPedia);
/// For a spreadsheet: a block of tab-separated lines for each region, with its animals' patterns side by side.
void ExportAllAnimalPatterns(const AnimalPedia& animalPedia);
