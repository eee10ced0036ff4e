#pragma once

#include "framework/core/Vexlo.h"
#include "framework/scene/FStage.h"
#include "game/app/KJMain.h"
#include "platform/desktop/DesktopHost.h"

/// Runs the real game in its real window, with one more stage in front that holds a `Probe`: a node that watches
/// what reaches it, and leaves the game's own scene untouched.
template <typename Probe>
int RunProbedGame(int argc, char** argv, const char* stageName) {
    return platform::RunOnDesktop(argc, argv, [stageName]() -> std::unique_ptr<platform::App> {
        auto game = std::make_unique<KJMain>();
        auto* stage = Make<FStage>(stageName);
        stage->AddNew<Probe>();
        Vexlo::AddStage(stage);
        return game;
    });
}
