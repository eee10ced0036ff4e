#include "platform/Resources.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/Window.h"
#include "platform/host/Keyboard.h"
#include "platform/host/Lifecycle.h"
#include "platform/storage/FolderLock.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

/// Writes down, for each frame that has any, its turn of the wheel, where the pointer is, and its touches; it quits
/// after a few frames.
struct InputWatcher final : App {
    void RunFrame() override {
        const Input& input = Input::Get();
        if (input.wheel.x != 0 || input.wheel.y != 0 || !input.touches.empty()) {
            heard.push_back(fmt::format("turn {} {} at {} {}, {} touches", input.wheel.x, input.wheel.y,
                                        input.pointer.x, input.pointer.y, input.touches.size()));
        }
        if (++frames == 10)
            Lifecycle::Get().RequestQuit();
    }
    Scene scene() override { return {}; }
    void HandlePause() override {}
    void HandleResume() override {}
    void HandleQuit() override {}
    void OpenLink(const std::string&) override {}

    std::vector<std::string> heard;
    int frames = 0;
};

void PushWheel(int x, int y, float notchesX, float notchesY) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL,
                   .x = static_cast<Sint32>(notchesX),
                   .y = static_cast<Sint32>(notchesY),
                   .direction = SDL_MOUSEWHEEL_NORMAL,
                   .preciseX = notchesX,
                   .preciseY = notchesY,
                   .mouseX = x,
                   .mouseY = y};
    SDL_PushEvent(&event);
}

// The window's loop takes the mouse wheel from SDL as a turn over the pointer, in the picture's pixels from its
// bottom-left corner; the turns of a frame add up, and none of them is a touch.
TEST(WindowInput, TheWheelIsATurnOverThePointerAndNoTouch) {
    const TemporaryFolder folder;
    const std::string heard = InChild([&] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        const Resources resources(folder.path());
        Keyboard keyboard;
        Files files(folder.path());
        FolderLock lock(files);
        Window window("Wheel");
        Lifecycle lifecycle([] { return std::make_unique<InputWatcher>(); });
        const int height = window.pictureHeight();
        PushWheel(10, 20, 0, -1);
        PushWheel(10, 20, 0, -1);
        PushWheel(30, 40, 0.5f, 0);
        DesktopLoop(lifecycle, window, lock, folder.path()).Run();
        const auto& watcher = static_cast<InputWatcher&>(lifecycle.app());
        return fmt::format("{} | height {}", fmt::join(watcher.heard, " | "), height);
    });
    // The window's pixels are the picture's, as it has not been resized; a turn is at the centre of its pixel.
    const int height = std::stoi(heard.substr(heard.rfind(' ') + 1));
    EXPECT_EQ(heard, fmt::format("turn 0.5 -2 at 30.5 {}, 0 touches | height {}", height - 40.5, height));
}

} // namespace
} // namespace platform
