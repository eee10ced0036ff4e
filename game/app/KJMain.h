#pragma once

#include "framework/core/Vexlo.h"
#include "platform/host/App.h"

/// The game as its host sees it: sets up the framework, builds the game on it and passes on the host's events.
class KJMain final : public platform::App {
public:
    /// Screen pixels per point: about 180 points across, and more than 310 high where the screen allows it.
    static int PixelScale(int pixelWidth, int pixelHeight);

    KJMain();

    void RunFrame() override { _vexlo.RunFrame(); }
    platform::Scene scene() override { return _vexlo.scene(); }
    void HandlePause() override;
    void HandleResume() override;
    void HandleQuit() override;
    void OpenLink(const std::string& url) override;

private:
    void InitFramework();

    Vexlo _vexlo;
};
