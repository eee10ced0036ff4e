// The real game in its real window, with one more button in front that logs what reaches it. See .ci/check-window.

#include "framework/buttons/FButton.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "tests/support/ProbedGame.h"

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

} // namespace

int main(int argc, char** argv) {
    return RunProbedGame<Probe>(argc, argv, "Probe");
}
