#pragma once

#include "framework/math/Color.h"

#include <string>

/// The skin of a button. There are eleven shared ones, and each region has its own.
struct SimpleButtonColor {
    std::string name;
    /// Tints the flash of a tap.
    Color color{0, 0, 0, 0};
    /// The element name of the nine-slice picture.
    std::string path = "UI/SimpleButtons/SimpleButton_" + name;

    bool operator==(const SimpleButtonColor&) const = default;

    static const SimpleButtonColor Blue, Red, Cyan, Green, Orange, Pink, Purple, Yellow, MenuOrange, DarkBlue, Trophy;
};

inline const SimpleButtonColor SimpleButtonColor::Blue{"Blue", {0, 0.2f, 1}};
inline const SimpleButtonColor SimpleButtonColor::Red{"Red", {1, 0.1f, 0.1f}};
inline const SimpleButtonColor SimpleButtonColor::Cyan{"Cyan", {0.1f, 0.9f, 1}};
inline const SimpleButtonColor SimpleButtonColor::Green{"Green", {0.3f, 1, 0.1f}};
inline const SimpleButtonColor SimpleButtonColor::Orange{"Orange", {1, 0.6f, 0.1f}};
inline const SimpleButtonColor SimpleButtonColor::Pink{"Pink", {1, 0.7f, 0.8f}};
inline const SimpleButtonColor SimpleButtonColor::Purple{"Purple", {1, 0.1f, 0.9f}};
inline const SimpleButtonColor SimpleButtonColor::Yellow{"Yellow", {1, 0.9f, 0.1f}};
inline const SimpleButtonColor SimpleButtonColor::MenuOrange{"MenuOrange", {1, 0.7f, 0.1f}};
inline const SimpleButtonColor SimpleButtonColor::DarkBlue{"DarkBlue", {0, 0.1f, 0.5f}};
inline const SimpleButtonColor SimpleButtonColor::Trophy{"Trophy", {1, 0.7f, 0.1f}, "SimpleButton_Trophy"};
