#include "framework/qv/QVUtils.h"

#include "framework/qv/QVMath.h"
#include "framework/qv/QVStringExtensions.h"

#include <charconv>
#include <stdexcept>

namespace QVUtils {

Color GetColorFromHex(std::string_view digits) {
    std::uint32_t hex = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, hex, 16);
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("Not a hexadecimal colour: " + std::string(digits));
    return GetColorFromHex(hex);
}

float GetAngle(Vector2 vector) {
    return GetRadians(vector) * QVMath::RTOD;
}

float GetRadians(Vector2 vector) {
    return std::atan2(-vector.y, vector.x);
}

Vector2 GetVector2FromString(std::string_view input) {
    if (const auto parts = Split(input, ','); parts.size() >= 2) {
        const auto x = ParseNumber<float>(parts[0]);
        const auto y = ParseNumber<float>(parts[1]);
        if (x && y)
            return {*x, *y};
    }
    throw std::invalid_argument("Not a vector: " + std::string(input));
}

} // namespace QVUtils
