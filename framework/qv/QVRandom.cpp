/*
 * Draws random values from one current generator, which callers can set aside and bring back like
 * a stack. Seed starts a run; a push saves the current generator whole and installs another, and a
 * pop resumes the saved one at its next draw. The draws that take a seed of their own use a
 * temporary generator and leave that shared state alone.
 */
#include "framework/qv/QVRandom.h"

#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

/// SplitMix64: neighbouring seeds, such as successive minutes, give unrelated sequences from the first draw on.
class Generator {
public:
    explicit constexpr Generator(std::uint64_t seed = 0) : _state(seed) {}

    // The state only ever grows by an odd constant, wrapping at 64 bits, so it passes through all
    // 2^64 values before repeating. The mixing works on a copy.
    std::uint64_t NextBits() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    // The modulus leaves out the largest int itself, so results run from 0 to one below it.
    int NextInt() { return static_cast<int>(NextBits() % std::numeric_limits<int>::max()); }
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
    float NextFloat() { return QVRandom::ToUnitFloat(NextDouble()); }

    float Range(float low, float high) { return low + (high - low) * NextFloat(); }
    int Range(int low, int high) {
        // The high end is excluded: Range(3, 6) gives 3, 4 or 5. Equal ends would make the modulus
        // 0, so they return early, without using up a draw. The 64-bit difference keeps a wide
        // span from overflowing.
        return low == high ? low : static_cast<int>(low + NextInt() % (std::int64_t{high} - low));
    }

private:
    std::uint64_t _state;
};

Generator current;
std::vector<Generator> saved;
/// Seeds the arbitrary sequences, so that the host's one seed decides a whole run.
Generator seedSource;

} // namespace

void QVRandom::Seed(std::uint64_t seed) {
    seedSource = Generator(seed);
    current = Generator(seedSource.NextBits());
    // Otherwise a later pop would bring back a generator from before this seed.
    saved.clear();
}

void QVRandom::PushSeed() {
    // The new seed comes from seedSource and not from current, so the interrupted sequence loses
    // no draw.
    saved.push_back(std::exchange(current, Generator(seedSource.NextBits())));
}

void QVRandom::PushSeed(int seed) {
    saved.push_back(std::exchange(current, Generator(seed)));
}

void QVRandom::PopSeed() {
    if (saved.empty())
        return;
    current = saved.back();
    saved.pop_back();
}

void QVRandom::ResetSeed() {
    // Ends on the generator that was current before the oldest push still open.
    while (!saved.empty())
        PopSeed();
}

float QVRandom::Float() {
    return current.NextFloat();
}

double QVRandom::Double() {
    return current.NextDouble();
}

int QVRandom::Int() {
    return current.NextInt();
}

float QVRandom::Range(float low, float high) {
    return current.Range(low, high);
}

int QVRandom::Range(int low, int high) {
    return current.Range(low, high);
}

float QVRandom::SeedFloat(int seed) {
    // Equals the first Float() after PushSeed(seed), and is the same on every call.
    return Generator(seed).NextFloat();
}

int QVRandom::SeedInt(int seed) {
    return Generator(seed).NextInt();
}

float QVRandom::SeedRange(int seed, float low, float high) {
    return Generator(seed).Range(low, high);
}

int QVRandom::SeedRange(int seed, int low, int high) {
    return Generator(seed).Range(low, high);
}

Color QVRandom::Color(float alpha) {
    // Braces evaluate from left to right, so a given seed fills red, green and blue in a fixed
    // order.
    return {Float(), Float(), Float(), alpha};
}

Vector2 QVRandom::Vector2Normalized() {
    return Vector2{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}.normalized();
}

std::array<float, 3> QVRandom::Vector3Normalized() {
    const auto [x, y, z] = std::array{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    const float length = std::hypot(x, y, z);
    // Three zero draws have no direction and give the zero vector instead of a division by 0.
    return length > 0 ? std::array{x / length, y / length, z / length} : std::array<float, 3>{};
}

std::string QVRandom::GenerateRandomString(int numChars) {
    constexpr std::string_view RANDOM_CHARS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int i = 0; i < numChars; i++)
        text += GetRandomItem(RANDOM_CHARS);
    return text;
}

float QVRandom::ToUnitFloat(double draw) {
    constexpr float LARGEST_BELOW_ONE = 1 - 0x1p-24f;
    // A double just below 1, such as 1 - 2^-53, rounds to 1.0f as a float; the cap keeps the
    // result below 1.
    return std::min(static_cast<float>(draw), LARGEST_BELOW_ONE);
}

int QVRandom::IndexInto(std::size_t count) {
    if (count == 0)
        throw std::out_of_range("Can't pick a random place in an empty list");
    return Int(static_cast<int>(count));
}
