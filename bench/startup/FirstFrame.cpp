// The real game in its real window, which reports once its first frame is on the screen and then quits as a close of
// the window does (bench/startup.sh).

#include "bench/startup/Report.h"
#include "framework/scene/FStage.h"
#include "game/core/KJMain.h"
#include "platform/desktop/DesktopHost.h"

#include <csignal>

namespace {

/// On a stage of its own, so that the game's scene is untouched.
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

std::unique_ptr<platform::App> MakeProbedGame() {
    auto game = std::make_unique<KJMain>();
    auto* stage = Make<FStage>("FirstFrameProbe");
    stage->AddNew<FirstFrameProbe>();
    Vexlo::AddStage(stage);
    return game;
}

} // namespace

int main(int argc, char** argv) {
    return platform::RunOnDesktop(argc, argv, MakeProbedGame);
}
