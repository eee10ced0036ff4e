#pragma once

#include "tests/support/SaveBuilder.h"

namespace bench {

/// Saves a park of full pens with hats and decorations, in a party, past the tutorials: as heavy as a park gets.
/// `edit` may change any record before it is saved.
inline void WriteFullPark(
    int numPens, const std::function<void()>& edit = [] {}) {
    SaveBuilder()
        .TutorialsDone()
        .Party(8h)
        .Pens(numPens, Config::MAX_ANIMALS_PER_PEN)
        .EditPen([](PenData& pen) {
            pen.hatSet.ParseString("S12;c13");
            pen.decorSet.ParseString("S;T;u;F");
        })
        .Edit(edit)
        .Write();
}

} // namespace bench
