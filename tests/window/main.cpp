// The real game in its real window, with one more button in front that logs what reaches it. See .ci/check-window.

#include "framework/buttons/FButton.h"
#include "framework/scene/FStage.h"
#include "game/core/KJMain.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/desktop/DesktopHost.h"

namespace {

class Probe final : public FButton {
public:
    Probe() : FButton(Vexlo::whiteElement->name) {
        SetPosition(50, 100);
        SignalRelease.Connect(this, &Probe::HandleRelease);
        ListenForLateUpdate({this, &Probe::HandleFrame});
    }

private:
    void HandleRelease(FButton*) { platform::Log("Probe: pressed"); }

    void HandleFrame() {
        if (!std::exchange(_hasRun, true))
            platform::Log("Probe: running");
        if (platform::Input::Get().wasBackPressed)
            platform::Log("Probe: back");
    }

    bool _hasRun = false;
};

std::unique_ptr<platform::App> MakeProbedGame() {
    auto game = std::make_unique<KJMain>();
    auto* stage = Make<FStage>("Probe");
    stage->AddNew<Probe>();
    Vexlo::AddStage(stage);
    return game;
}

} // namespace

int main(int argc, char** argv) {
    return platform::RunOnDesktop(argc, argv, MakeProbedGame);
}
