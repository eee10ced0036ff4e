#pragma once

#include "platform/host/EventLog.h"
#include "platform/host/WallClock.h"
#include "platform/sdl/OffscreenGraphics.h"
#include "platform/storage/Files.h"
#include "tools/drive/ScriptedHost.h"
#include "tools/drive/View.h"

namespace drive {

/// A step could not be taken. Unlike any other exception, it leaves the game sound.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Stats {
    int frame = 0;
    std::size_t objects = 0;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    /// All that this driver has run, over every restart.
    long frames = 0;
};

/// Plays the real game on a stepped clock. Positions are points from the screen's centre, y up; times are seconds.
class Driver {
public:
    static constexpr double DEFAULT_PATIENCE = 5;

    explicit Driver(const std::filesystem::path& dataFolder,
                    platform::RendererKind renderer = platform::RendererKind::Any);
    ~Driver();

    /// Starts the game on `machine`. No frame runs yet.
    void Start();
    /// Quits as the window's close button does.
    void Quit();
    /// Drops the game without telling it, as a crash would.
    void Kill();
    /// Quits, if the game still runs, and starts it again on the same data.
    void Restart();
    /// False once the game has quit, also of its own accord.
    bool isRunning() const { return _host != nullptr; }

    /// The wall clock moves with the frames. While the game is paused only the clock moves.
    void Wait(double seconds);
    void Frames(long count);
    /// Runs frames until the condition holds; false when it still does not after that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = DEFAULT_PATIENCE);
    /// Runs frames until a label reads so, or until none does.
    void Expect(std::string_view text, double seconds = DEFAULT_PATIENCE);
    void ExpectGone(std::string_view text, double seconds = DEFAULT_PATIENCE);
    /// Moves the wall clock, also backwards and while the game is closed. No frame runs.
    void Clock(double seconds) { clock.Advance(seconds); }
    /// Waits in real time until no request is in flight, running a frame whenever one finishes.
    void Net();

    void Tap(float x, float y);
    void Tap(const Seen& thing) { Tap(thing.x, thing.y); }
    void Tap(std::string_view text) { Tap(Label(text)); }
    void TapSprite(std::string_view name) { Tap(Sprite(name)); }
    /// Waits for a label, lets it come to rest (a popup may be sliding in), and taps it.
    void Press(std::string_view text);
    void Down(float x, float y);
    void Move(float x, float y);
    void Up();
    void Drag(float fromX, float fromY, float toX, float toY, double seconds);
    /// Turns the mouse wheel over a point, in notches up (away from the player) and to the right, and runs a frame.
    void Wheel(float x, float y, float notchesUp, float notchesRight = 0);
    void Back();
    void Type(std::string_view text);
    void Link(const std::string& url);
    void Pause();
    void Resume();
    /// Random play that follows from the machine's seed. It restarts the game when that quits.
    void Monkey(long steps);

    View Look();
    bool Sees(std::string_view text) { return Look().FindLabel(text) != nullptr; }
    bool SeesSprite(std::string_view name) { return Look().FindSprite(name) != nullptr; }
    /// The frontmost visible one; it is an error when there is none.
    Seen Label(std::string_view text);
    Seen Sprite(std::string_view name);
    /// What the game has handed to the platform since the last call.
    std::vector<platform::Event> Events() { return _events.Take(); }
    platform::Image Picture();
    void Shot(const std::filesystem::path& pngFile);
    Stats stats();
    /// The visible labels on one line, for a failure's report.
    std::string DescribeScreen();

    /// Read at each start.
    Machine machine;
    platform::Files files;
    platform::SteppedClock clock;

private:
    platform::Lifecycle& lifecycle();
    void RequireAwake();
    void QueuePress(Vector2 point);
    void QueueRelease();

    platform::EventLog _events;
    platform::OffscreenGraphics _graphics;
    std::unique_ptr<ScriptedHost> _host;
    /// Where the finger is, in pixels, while it is down.
    std::optional<Vector2> _finger;
    int _runCount = 0;
    int _monkeyCount = 0;
    long _framesRun = 0;
};

/// A text as a JSON string.
std::string Quote(std::string_view text);

} // namespace drive
