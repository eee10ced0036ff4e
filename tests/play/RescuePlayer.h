#pragma once

#include "tests/play/PlayTest.h"

#include <algorithm>
#include <cmath>

/// Plays rescue trips as a person would, by what is on the screen.
class RescuePlayer : public PlayTest {
protected:
    /// Pages through what the keeper says, which must begin so.
    void HearKeeper(std::string_view firstPage) {
        Expect(firstPage);
        for (Wait(1); Sees("Next!"); Wait(1))
            Tap("Next!");
        Press("Ok!");
        Wait(1);
    }

    /// Uses up a trip's attempts and declines more, until the summary shows. Returns how many animals it rescued.
    int PlayBoard() {
        constexpr int MAX_MOVES = 60;
        int numRescued = 0;
        for (int move = 0; move < MAX_MOVES && !Sees("Rescue again?"); move++) {
            if (Sees("ADD TO VIVAR")) {
                Press("ADD TO VIVAR");
                numRescued++;
            } else if (Sees("Ok!")) {
                Press("Ok!");
            } else if (Sees("Next!")) {
                Press("Next!");
            } else if (Sees("I'm\ndone")) {
                Press("I'm\ndone");
            } else {
                TapLikeliestChip();
            }
            Wait(1.5);
        }
        Expect("Rescue again?");
        return numRescued;
    }

private:
    /// Beside the pieces found so far, or else towards the middle of the board.
    void TapLikeliestChip() {
        std::vector<Vector2> covered, pieces;
        for (const drive::Seen& sprite : Look().sprites) {
            if (sprite.name.ends_with("/ChipFront"))
                covered.push_back(sprite.center());
            else if (sprite.name.starts_with("Explore/TokenBG_"))
                pieces.push_back(sprite.center());
        }
        const auto promise = [&](Vector2 chip) {
            float sum = -std::hypot(chip.x, chip.y) / 1000;
            for (const Vector2 piece : pieces)
                sum += 30 / (1 + std::hypot(chip.x - piece.x, chip.y - piece.y));
            return sum;
        };
        if (!covered.empty()) {
            const Vector2 chip = std::ranges::max(covered, {}, promise);
            Tap(chip.x, chip.y);
        }
    }
};
