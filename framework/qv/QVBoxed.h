#pragma once

#include <cstdint>

/// One mutable number that several callbacks share, such as the count of a coin burst's landed coins. Share the box
/// itself, through the record or pointer that holds it: a copy counts on its own.
template <typename T>
struct Boxed {
    T value{};
};

using BoxedBool = Boxed<bool>;
using BoxedInt = Boxed<int>;
using BoxedLong = Boxed<std::int64_t>;
using BoxedFloat = Boxed<float>;
using BoxedDouble = Boxed<double>;
