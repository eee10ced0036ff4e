#pragma once

#include <cstdint>

/// Numbers for layouts that must look the same every time they are built: a hash of a seed and an offset.
/// An instance is a run of draws, of which the first uses the offset after the one given.
class KJRandom {
public:
    constexpr KJRandom(int seed, int offset) : _seed(seed), _offset(offset) {}

    /// 0 to 2,147,483,647.
    static constexpr int Int(int seed, int offset) {
        const std::uint32_t mixed = static_cast<std::uint32_t>(seed) * 7413 + static_cast<std::uint32_t>(offset) * 7;
        return static_cast<int>((mixed * 1103515245 + 12345) & 0x7FFFFFFF);
    }
    /// 0 to 1, both included.
    static constexpr float Float(int seed, int offset) { return static_cast<float>(Int(seed, offset)) * 0x1p-31f; }
    /// `max` is excluded.
    static constexpr int Range(int seed, int offset, int min, int max) {
        return min == max ? min : min + Int(seed, offset) % (max - min);
    }
    static constexpr float Range(int seed, int offset, float min, float max) {
        return (max - min) * Float(seed, offset) + min;
    }

    constexpr int Int() { return Int(_seed, NextOffset()); }
    constexpr float Float() { return Float(_seed, NextOffset()); }
    constexpr int Range(int min, int max) { return Range(_seed, NextOffset(), min, max); }
    constexpr float Range(float min, float max) { return Range(_seed, NextOffset(), min, max); }

private:
    constexpr int NextOffset() { return static_cast<int>(++_offset); }

    int _seed;
    std::uint32_t _offset;
};
