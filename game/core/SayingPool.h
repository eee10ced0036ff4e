#pragma once

#include "framework/qv/QVStockpile.h"

#include <initializer_list>
#include <string>

/// Texts to draw from at random.
using SayingPool = QVStockpile<std::string>;

/// A row of a table of texts: `"BAA!"`, or `{"IS THAT REAL JADE?", 0.1f}` for one that is seldom heard.
struct Saying {
    Saying(const char* text, float weight = 1) : text(text), weight(weight) {}

    const char* text;
    float weight;
};

/// A text listed twice is twice as likely.
SayingPool Sayings(std::initializer_list<Saying> sayings);
