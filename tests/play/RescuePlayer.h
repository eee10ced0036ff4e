#pragma once

#include "tests/play/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <regex>

/// Plays rescue trips as a person would, by what is on the screen.
class RescuePlayer : public PlayTest {
protected:
    void SwipeToLotOnTheLeft() { Play("drag -60 40 60 40 0.2\nwait 1"); }
    void SwipeToLotOnTheRight() { Play("drag 60 40 -60 40 0.2\nwait 1"); }

    /// The balance beside the coin of the navigation bar.
    int CoinsShown() {
        const drive::Seen coin = Sprite("UI/NavBar/Coin");
        for (drive::Seen label : Look().labels) {
            if (std::abs(label.y - coin.y) < 4 && std::regex_match(label.name, std::regex("[0-9,]+"))) {
                std::erase(label.name, ',');
                return std::stoi(label.name);
            }
        }
        throw std::runtime_error("No balance on the screen: " + DescribeScreen());
    }

    /// From the entrance of a new park, with the keeper's gift.
    void BuyTheBalloon() {
        SwipeToLotOnTheLeft();
        HearKeeper("It's time to go\nrescue some animals.");
        Expect("2,500");
        Expect("NONE");
        Press("AIRCRAFT\nHANGAR");
        Press("Buy Hot Air Balloon");
        Press("Buy!");
        Expect("2,000");
        Expect("FARM");
    }

    /// Plays the trip under way, and more, until one finds an animal; then goes home.
    void RescueUntilOneIsFound() {
        constexpr int MAX_TRIPS = 10;
        for (int trip = 1; PlayBoard() == 0; trip++) {
            ASSERT_LT(trip, MAX_TRIPS);
            Press("Rescue again?");
            Wait(3);
        }
        Press("Back to\nthe vivar");
    }

    /// Pages through what the keeper says, which must begin so.
    void HearKeeper(std::string_view firstPage) {
        Expect(firstPage);
        for (Wait(1); Sees("Next!"); Wait(1))
            Tap("Next!");
        Press("Ok!");
        Wait(1);
    }

    /// Uses up a trip's attempts and declines more, until the summary shows. Returns how many animals it rescued and
    /// kept.
    int PlayBoard() {
        constexpr int MAX_MOVES = 60;
        int numRescued = 0;
        for (int move = 0; move < MAX_MOVES && !Sees("Rescue again?"); move++) {
            if (Sees("ADD TO VIVAR")) {
                Press("ADD TO VIVAR");
                numRescued++;
            } else if (Sees("PREP FOR\nSPACE")) {
                // The pen is full: the animal waits in the space pen.
                Press("PREP FOR\nSPACE");
                numRescued++;
            } else if (Sees("RELEASE")) {
                // A full pen, and nowhere to keep this kind.
                Press("RELEASE");
            } else if (Sees("Ok!")) {
                Press("Ok!");
            } else if (Sees("Next!")) {
                Press("Next!");
            } else if (Sees("I'm\ndone")) {
                Press("I'm\ndone");
            } else if (!IsOutOfAttempts()) {
                TapLikeliestChip();
            }
            Wait(1.5);
        }
        Expect("Rescue again?");
        return numRescued;
    }

private:
    /// Then an offer of more, or the summary, is on its way; a tap on the board could land on the offer.
    bool IsOutOfAttempts() {
        const drive::View view = Look();
        const drive::Seen* caption = view.FindLabel("ATTEMPTS LEFT");
        return caption && std::ranges::any_of(view.labels, [&](const drive::Seen& label) {
                   return label.name == "0" && std::abs(label.y - caption->y) < 4;
               });
    }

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
