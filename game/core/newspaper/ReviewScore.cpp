/*
 * Defines the newspaper's grades, with the completion each one needs and the sentences for its
 * reviews. `Paperboy` picks a grade by threshold, draws one header and usually one praise or
 * suggestion from it, and then fills in the placeholders. Thresholds must rise in the order of
 * `ScoreRankings`, and every grade above `F` needs at least one sentence in each list. The vectors
 * are filled at program start, so other static initialisers should not read them.
 */
#include "game/core/newspaper/ReviewScore.h"

// Its threshold of 0 is met by any region, even one with no room for animals. It also stands in
// for a region that has not been graded.
const ReviewScore ReviewScore::F{.completionPercent = 0, .scoreStr = ""};

// Just above 0, so that a single animal earns it in any region with room for up to 1000: 1 of 175
// is about 0.006.
const ReviewScore ReviewScore::DMinus{
    .completionPercent = 0.001f,
    .scoreStr = "D-",
    .headers = {"Some [r] animals.", "Has potential.", "Finally! [r] animals.", "Wait and see."},
    .positives = {"Decent [a] exhibit.", "It has [as].", "I liked the [as]."},
    .suggestions = {"Needs more [as].", "I'd like more [as].", "Needs more visitors."},
};

const ReviewScore ReviewScore::D{
    .completionPercent = 0.04f,
    .scoreStr = "D",
    .headers = {"Progress!", "Has potential.", "[r] exhibits are improving.", "Needs work."},
    .positives = {"Decent [a] exhibit.", "At least there are [as].", "The vivar has some [as]."},
    .suggestions = {"Needs more [as].", "More [as], please.", "Bigger [a] exhibit needed."},
};

const ReviewScore ReviewScore::DPlus{
    .completionPercent = 0.08f,
    .scoreStr = "D+",
    .headers = {"It's improving.", "Still needs work.", "[r] exhibits are better."},
    .positives = {"Decent [a] exhibit.", "The vivar has some [as].", "I liked the [as].", "Cute [as]."},
    .suggestions = {"Needs more [as].", "More [as] perhaps?", "Bigger [a] exhibit needed."},
};

// A suggestion need not ask for animals; it is simply the sentence used when the review is not
// praise. Titles go in unchanged, so one that opens a sentence appears as the catalogue writes it.
const ReviewScore ReviewScore::CMinus{
    .completionPercent = 0.12f,
    .scoreStr = "C-",
    .headers = {"[r] exhibits continue.", "Average [r] exhibit.", "I like [r] animals.", "Worth seeing."},
    .positives = {"Reasonable [a] exhibit.", "Plus, Groova [as]!", "Happy [as]."},
    .suggestions = {"Should have more [as].", "More [as] soon?", "[a] took my wallet."},
};

const ReviewScore ReviewScore::C{
    .completionPercent = 0.2f,
    .scoreStr = "C",
    .headers = {"Average [r] exhibit.", "Looking up.", "More [r] animals added.", "C what I mean?"},
    .positives = {"Average [a] exhibit.", "[as] are cute.", "Visit the [as].", "Hopping [as]!"},
    .suggestions = {"Needs more [as].", "More [as] maybe?", "I'd like more [as]."},
};

// In a region with room for 175, this takes 49 animals; 48 give about 0.274 and stay at C.
const ReviewScore ReviewScore::CPlus{
    .completionPercent = 0.28f,
    .scoreStr = "C+",
    .headers = {"Nice [r] exhibit.", "Average [r] exhibit.", "I had fun."},
    .positives = {"Pretty good [a] exhibit.", "See the [as].", "I liked the [as].", "[a] winked at me!"},
    .suggestions = {"More [as] needed.", "Still more [as]?", "It needs more [as]."},
};

// From here to A the thresholds lie 0.12 apart, where D to C+ are 0.04 to 0.08 apart.
const ReviewScore ReviewScore::BMinus{
    .completionPercent = 0.4f,
    .scoreStr = "B-",
    .headers = {"Nice [r] selection.", "Improving.", "I liked it.", "Worth a visit."},
    .positives = {"Good [a] exhibit.", "Good number of [as].", "I still like the [as].", "Very cute [as]."},
    .suggestions = {"Still needs more [as].", "More [as]?", "I ate some popcorn."},
};

const ReviewScore ReviewScore::B{
    .completionPercent = 0.52f,
    .scoreStr = "B",
    .headers = {"A good [r] exhibit.", "Quite impressive.", "Many [r] animals.", "A fine vivar."},
    .positives = {"Good [a] habitat.", "It has many [as].", "I liked the [as].", "Happy [as]."},
    .suggestions = {"Needs more [as].", "More [as], please!", "Could use more [as]."},
};

const ReviewScore ReviewScore::BPlus{
    .completionPercent = 0.64f,
    .scoreStr = "B+",
    .headers = {"Very good [r] selection.", "Lovely vivar.", "Quite enjoyable!", "Very nice [r] exhibit."},
    .positives = {"Very good [a] exhibit.", "Lots of [as].", "I quite liked the [as]."},
    .suggestions = {"Needs a few more [as].", "More [as] perhaps?", "I'd like more [as]."},
};

const ReviewScore ReviewScore::AMinus{
    .completionPercent = 0.76f,
    .scoreStr = "A-",
    .headers = {"Great [r] animals!", "Great vivar!", "Very enjoyable.", "I'd go again."},
    .positives = {"Great [a] exhibit.", "Lots of [as].", "I liked the [as].", "Adorable [as]!"},
    .suggestions = {"Still needs more [as].", "More [as] needed.", "I'd like more [as]."},
};

// Holds until the region is practically full: 174 of 175 is about 0.994 and still an A.
const ReviewScore ReviewScore::A{
    .completionPercent = 0.88f,
    .scoreStr = "A",
    .headers = {"Terrific [r] exhibit!", "Wonderful vivar!", "I enjoyed the [r] exhibit.", "A must-see vivar!"},
    .positives = {"Wonderful [a] exhibit.", "It has many [as].", "I loved the [as].", "Very happy [as]."},
    .suggestions = {"Still needs [as].", "Almost enough [as].", "I ate too much ice cream."},
};

// Slightly below 1, which a full region reaches. Half of the reviews draw from the suggestions
// even at this grade, so these must suit an exhibit that lacks nothing.
const ReviewScore ReviewScore::APlus{
    .completionPercent = 0.9999f,
    .scoreStr = "A+",
    .headers = {"Incredible [r] exhibit!", "Amazing vivar!", "I loved this vivar!", "Visit the [r] animals."},
    .positives = {"Amazing [a] exhibit!", "I loved the [as]!", "I can't get enough!", "Plus, Groova [as]!"},
    .suggestions = {"No complaints!", "A perfect exhibit!", "I even bought the shirt!"},
};
