/*
 * Runs the game frame by frame on a clock that moves only when told to, and feeds it input as a
 * player would. Gestures put events into the host's input queue and then run frames, in which the
 * game gets to see them. Any frame may end the game, which drops the host and the finger, so loops
 * test the host again and lifecycle() throws once it is gone. Waiting counts frames, except for
 * network requests, which take real time.
 */
#include "tools/drive/Driver.h"

#include "framework/core/Vexlo.h"
#include "platform/host/BackgroundWork.h"
#include "platform/host/Keyboard.h"
#include "platform/host/Lifecycle.h"
#include "tools/drive/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace drive {
namespace {

using namespace std::chrono_literals;
using platform::BackgroundWork;

constexpr platform::InputQueue::Source FINGER = 0;
constexpr int FRAMES_PER_TAP_PHASE = 2;
constexpr int STILL_FRAMES = 3;
constexpr double SETTLE_PATIENCE = 2;
constexpr auto NET_PATIENCE = 15s;

// Rounds to the nearest frame, so less than half a frame gives 0.
long FramesIn(double seconds) {
    return std::lround(seconds * platform::FrameClock::FRAMES_PER_SECOND);
}

bool AnyWork(bool (BackgroundWork::*test)() const) {
    return std::ranges::any_of(BackgroundWork::all(), test);
}

} // namespace

Driver::Driver(const std::filesystem::path& dataFolder, platform::RendererKind renderer)
    : files(dataFolder), _graphics(renderer) {}

Driver::~Driver() = default;

platform::Lifecycle& Driver::lifecycle() {
    if (!_host)
        throw DriveError("The game is not running");
    return _host->lifecycle();
}

void Driver::RequireAwake() {
    if (lifecycle().isPaused())
        throw DriveError("The game is paused");
}

void Driver::Start() {
    if (_host)
        throw DriveError("The game is running already");
    _host = std::make_unique<ScriptedHost>(machine, _runCount++);
}

void Driver::Quit() {
    // The game is told first, while its host still exists. Without a game this throws.
    lifecycle().Quit();
    Kill();
}

void Driver::Kill() {
    // The finger goes with the host, so that the next run does not start with one down.
    _host.reset();
    _finger.reset();
}

void Driver::Restart() {
    if (_host)
        Quit();
    Start();
}

void Driver::Wait(double seconds) {
    Frames(FramesIn(seconds));
}

void Driver::Frames(long count) {
    // The host is tested before each frame because the Quit below destroys it.
    for (; count > 0 && _host; count--) {
        // In play, work off the game thread goes on while a frame waits for its time; here a frame takes none.
        lifecycle().AwaitChores();
        clock.AdvanceFrame();
        lifecycle().RunFrame();
        _framesRun++;
        if (lifecycle().isQuitRequested())
            Quit();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last: 2 frames allow 3 tests,
    // and 0 seconds allow one. If the game quits meanwhile, a condition that calls Sees throws
    // instead of turning false.
    for (long framesLeft = FramesIn(seconds); !condition(); framesLeft--) {
        if (framesLeft <= 0)
            return false;
        Frames(1);
    }
    return true;
}

void Driver::Expect(std::string_view text, double seconds) {
    if (!WaitUntil([&] { return Sees(text); }, seconds))
        throw DriveError(fmt::format("No label read {} within {} s", Quote(text), seconds));
}

void Driver::ExpectGone(std::string_view text, double seconds) {
    if (!WaitUntil([&] { return !Sees(text); }, seconds))
        throw DriveError(fmt::format("A label still read {} after {} s", Quote(text), seconds));
}

void Driver::Net() {
    // Real time, since the stepped clock would stand still while a request is in flight. The limit
    // holds for the whole wait, not for each request.
    const auto deadline = std::chrono::steady_clock::now() + NET_PATIENCE;
    while (_host) {
        lifecycle().Poll();
        if (!lifecycle().isPaused() && AnyWork(&BackgroundWork::hasReplies))
            Frames(1);
        else if (AnyWork(&BackgroundWork::isBusy))
            std::this_thread::sleep_for(1ms);
        else
            return;
        if (std::chrono::steady_clock::now() > deadline)
            throw DriveError(fmt::format("A request is still in flight after {} s", NET_PATIENCE.count()));
    }
}

void Driver::QueuePress(Vector2 point) {
    RequireAwake();
    _finger = Vexlo::screen->PointsToPixels(point);
    lifecycle().inputQueue().Press(FINGER, _finger->x, _finger->y);
}

void Driver::QueueRelease() {
    // Does nothing without a finger. Tap and Drag rely on this when the game has quit during their
    // frames, where lifecycle() would throw.
    if (const auto finger = std::exchange(_finger, std::nullopt))
        lifecycle().inputQueue().Release(FINGER, finger->x, finger->y);
}

void Driver::Tap(float x, float y) {
    QueuePress({x, y});
    Frames(FRAMES_PER_TAP_PHASE);
    QueueRelease();
    Frames(FRAMES_PER_TAP_PHASE);
}

void Driver::Press(std::string_view text) {
    Expect(text);
    Seen last;
    int stillFrames = 0;
    const auto hasSettled = [&] {
        const View view = Look();
        const Seen* label = view.FindLabel(text);
        // Counts checks in a row with unchanged bounds, and starts over when the label moves or
        // vanishes. One that rests from the start is first compared with an empty Seen, so it
        // passes on the fourth check, three frames later.
        stillFrames = label && label->bounds() == last.bounds() ? stillFrames + 1 : 0;
        last = label ? *label : Seen();
        return stillFrames >= STILL_FRAMES;
    };
    // One that pulses never rests, and is tapped where it is.
    WaitUntil(hasSettled, SETTLE_PATIENCE);
    // The label may have gone while it was settling, so it is awaited once more.
    Expect(text);
    Tap(text);
}

void Driver::Down(float x, float y) {
    QueuePress({x, y});
    Frames(1);
}

void Driver::Move(float x, float y) {
    if (!_finger)
        throw DriveError("No finger is down");
    _finger = Vexlo::screen->PointsToPixels({x, y});
    lifecycle().inputQueue().Move(FINGER, _finger->x, _finger->y);
    Frames(1);
}

void Driver::Up() {
    if (!_finger)
        throw DriveError("No finger is down");
    QueueRelease();
    Frames(1);
}

void Driver::Drag(float fromX, float fromY, float toX, float toY, double seconds) {
    Down(fromX, fromY);
    // At least one step, so that a drag of 0 seconds still reaches its end.
    const long steps = std::max(1L, FramesIn(seconds));
    for (long step = 1; step <= steps && _host; step++) {
        // Ends at exactly 1: four steps from 0 to 100 go to 25, 50, 75 and 100.
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        Move(std::lerp(fromX, toX, progress), std::lerp(fromY, toY, progress));
    }
    QueueRelease();
    Frames(1);
}

void Driver::Wheel(float x, float y, float notchesUp, float notchesRight) {
    RequireAwake();
    const Vector2 pointer = Vexlo::screen->PointsToPixels({x, y});
    // Turn takes the notches to the right first, the reverse of this method's own order.
    lifecycle().inputQueue().Turn(pointer.x, pointer.y, notchesRight, notchesUp);
    Frames(1);
}

void Driver::Back() {
    RequireAwake();
    lifecycle().inputQueue().PressBack();
    Frames(1);
}

void Driver::Type(std::string_view text) {
    RequireAwake();
    platform::Keyboard& keyboard = platform::Keyboard::Get();
    if (!keyboard.isOpen())
        throw DriveError("No text entry is open");
    // Control characters stand for keys: `ab\b\n` types two letters, deletes the second and
    // presses Enter, all before one frame runs.
    for (const char& letter : text) {
        if (letter == '\b')
            keyboard.Backspace();
        else if (letter == '\n')
            keyboard.PressEnter();
        else
            keyboard.Type({&letter, 1});
    }
    Frames(1);
}

void Driver::Link(const std::string& url) {
    lifecycle().app().OpenLink(url);
}

void Driver::Pause() {
    lifecycle().Pause();
}

void Driver::Resume() {
    lifecycle().Resume();
}

void Driver::Monkey(long steps) {
    // Each call gets its own seed: the first uses the machine's, the second adds 4294967296. The
    // cast comes first because an int is too narrow for the shift.
    PlayAtRandom(*this, steps, machine.seed + (static_cast<std::uint64_t>(_monkeyCount++) << 32));
}

} // namespace drive
