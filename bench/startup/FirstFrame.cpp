// The real game in its real window, which reports once its first frame is on the screen and then quits as a close of
// the window does (bench/startup.sh).

#include "bench/startup/Report.h"
#include "tests/support/ProbedGame.h"

#include <csignal>

namespace {

/// Reports the first frame that reached the screen, and closes the game.
class FirstFrameProbe final : public FContainer {
public:
    FirstFrameProbe() { ListenForLateUpdate({this, &FirstFrameProbe::HandleFrame}); }

private:
    /// The second frame's logic runs after the first was presented.
    void HandleFrame() {
        if (++_frames != 2)
            return;
        startup::ReportFirstFrame();
        std::raise(SIGTERM);
    }

    int _frames = 0;
};

} // namespace

int main(int argc, char** argv) {
    return RunProbedGame<FirstFrameProbe>(argc, argv, "FirstFrameProbe");
}
