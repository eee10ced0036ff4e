/*
 * Plays the game with random taps, drags, pauses and clock jumps that follow from a seed. Each
 * step draws one habit by its share, carries it out, lets a few frames pass and starts the game
 * again if it has quit, so the next step finds it running. All choices draw from one generator, so
 * adding, dropping or reordering a draw changes all that follows for the same seed.
 */
#include "tools/drive/Monkey.h"

#include "framework/core/Vexlo.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <array>
#include <random>

namespace drive {
namespace {

constexpr int MAX_FRAMES_BETWEEN_STEPS = 12;
/// Seconds: a minute, a nap, a night, three days, and twice backwards.
constexpr std::array CLOCK_JUMPS{60.0, 1'200.0, 28'800.0, 259'200.0, -90.0, -7'200.0};

/// The buttons whose centres no other button covers, which leaves out those behind a popup.
std::vector<Seen> ReachableButtons(const std::vector<Seen>& buttons) {
    std::vector<Seen> reachable;
    for (auto button = buttons.begin(); button != buttons.end(); ++button) {
        // Only buttons later in the list can cover this one. If a popup's button lies over its
        // centre it is dropped; an overlap that misses the centre does not count.
        const auto covers = [&](const Seen& other) { return other.bounds().Contains(button->center()); };
        if (std::none_of(button + 1, buttons.end(), covers))
            reachable.push_back(*button);
    }
    return reachable;
}

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    void Step() {
        int roll = Below(100);
        for (const auto& [percent, act] : HABITS) {
            // Takes shares off the roll until it falls below zero: 65 - 60 leaves 5, and 5 - 8 is
            // negative, so 65 is a double tap. Without the break the roll would stay negative and
            // every later habit would run too.
            if ((roll -= percent) < 0) {
                (this->*act)();
                break;
            }
        }
        _driver.Frames(Below(MAX_FRAMES_BETWEEN_STEPS + 1));
        if (!_driver.isRunning())
            _driver.Start();
    }

private:
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    static const std::array<Habit, 8> HABITS;

    void TapButton() { TapAt(ButtonPoint()); }
    void TapAnywhere() { TapAt(ScreenPoint()); }
    void Back() { _driver.Back(); }
    void Dawdle() { _driver.Wait(0.5 + Below(4) * 0.5); }
    void JumpClock() { _driver.Clock(CLOCK_JUMPS[Below(CLOCK_JUMPS.size())]); }

    void DoubleTap() {
        const Vector2 point = ButtonPoint();
        TapAt(point);
        // The first tap may have quit the game, and a second would then throw.
        if (_driver.isRunning())
            TapAt(point);
    }

    void Drag() {
        // Separate statements fix the order of the draws, which the arguments of a call would not.
        const Vector2 from = ScreenPoint();
        const Vector2 to = ScreenPoint();
        _driver.Drag(from.x, from.y, to.x, to.y, 0.05 + Below(6) * 0.05);
    }

    void GoAway() {
        _driver.Pause();
        if (Below(2) == 0)
            JumpClock();
        _driver.Resume();
    }

    void TapAt(Vector2 point) { _driver.Tap(point.x, point.y); }

    Vector2 ButtonPoint() {
        const std::vector<Seen> buttons = ReachableButtons(_driver.Look().buttons);
        if (buttons.empty())
            return ScreenPoint();
        const Vector2 center = buttons[Below(buttons.size())].center();
        const FScreen& screen = *Vexlo::screen;
        // Keeps the point at least 1 inside the edges: with a half width of 240, a centre at 300
        // is tapped at 239.
        return {std::clamp(center.x, 1 - screen.halfWidth, screen.halfWidth - 1),
                std::clamp(center.y, 1 - screen.halfHeight, screen.halfHeight - 1)};
    }

    Vector2 ScreenPoint() {
        const FScreen& screen = *Vexlo::screen;
        // With a width of 480 and a half width of 240 this gives whole points from -240 to 239.
        const float x = Below(static_cast<std::size_t>(screen.width)) - screen.halfWidth;
        const float y = Below(static_cast<std::size_t>(screen.height)) - screen.halfHeight;
        return {x, y};
    }

    /// The standard distributions differ between libraries, and a seed should play the same everywhere.
    int Below(std::size_t limit) { return static_cast<int>(_random() % limit); }

    Driver& _driver;
    std::mt19937_64 _random;
};

// The shares must add up to 100, or some rolls would find no habit.
const std::array<Monkey::Habit, 8> Monkey::HABITS{{
    {60, &Monkey::TapButton},
    {8, &Monkey::DoubleTap},
    {10, &Monkey::TapAnywhere},
    {10, &Monkey::Drag},
    {4, &Monkey::Back},
    {4, &Monkey::Dawdle},
    {2, &Monkey::GoAway},
    {2, &Monkey::JumpClock},
}};

} // namespace

void PlayAtRandom(Driver& driver, long steps, std::uint64_t seed) {
    // Most habits send input, which a paused game turns down with a DriveError. The game must have
    // been started, or this throws.
    driver.Resume();
    for (Monkey monkey(driver, seed); steps > 0; steps--)
        monkey.Step();
}

} // namespace drive
