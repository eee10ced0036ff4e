#include "platform/desktop/DesktopHost.h"

#include "platform/Display.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/Audio.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/ErrorBox.h"
#include "platform/desktop/KeyringSecretStore.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/desktop/Window.h"
#include "platform/host/Entropy.h"
#include "platform/host/Keyboard.h"
#include "platform/host/Lifecycle.h"
#include "platform/host/WallClock.h"
#include "platform/net/Http.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Settings.h"

#include <malloc.h>

#include <optional>

namespace platform {
namespace {

/// The real services. Each installs itself, and may use those above it, and the assets.
struct DesktopServices {
    Files& files;
    KeyValueStore keyValueStore{files};
    SystemClock clock;
    Entropy entropy;
    KeyringSecretStore secretStore{files};
    DesktopReminders reminders{"Groova Vivar", "groovavivar"};
    BrowserUrlOpener urlOpener;
    Http http;
    Keyboard keyboard;
    LocalAnalytics analytics{files};
    // Before the sound, so that a machine without a display hears of that first and of nothing else.
    Window window{"Groova Vivar"};
    Display display{window.pictureWidth(), window.pictureHeight()};
    std::unique_ptr<Audio> audio = OpenAudio();
};

/// A track of music is read whole and then let go. By default the allocator would raise its threshold to that size and
/// keep every later buffer of a megabyte in the heap, where freeing it gives no memory back. And the sound's thread
/// makes and drops a decoder for every long effect: in an arena of its own, what it frees is seldom given back, and
/// over hours of play the game's memory creeps up. The game's few threads share one arena well.
void KeepLargeBuffersOutOfTheHeap() {
    constexpr int LARGE_BUFFER = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BUFFER);
    mallopt(M_ARENA_MAX, 1);
}

/// Where the game ended, for the title of the box that says why.
enum class Stage { Starting, Playing };

void Play(const DesktopOptions& options, const AppFactory& makeApp, Stage& stage, Files& files) {
    FolderLock lock(files);
    if (!lock.isHeld()) {
        if (const FileResult result = lock.HandOver(options.link); !result)
            throw std::runtime_error(result.error);
        Log("The game is already running on {}", files.folder().string());
        return;
    }

    // A test may bring assets of its own.
    std::optional<Resources> resources;
    if (!Resources::IsInstalled())
        resources.emplace();
    RequireAssetFolder(Resources::Get());

    Doorbell::CatchSignals();
    DesktopServices services{files};
    Lifecycle lifecycle(makeApp);
    if (!options.link.empty())
        lifecycle.app().OpenLink(options.link);
    stage = Stage::Playing;
    DesktopLoop(lifecycle, services.window, lock, files.folder()).Run();
}

void Run(const DesktopOptions& options, const AppFactory& makeApp, Stage& stage) {
    const Settings settings(
        LoadSettings(options.settingsFile, options.isSettingsFileNamed ? SettingsFile::Named : SettingsFile::Default));
    Files files(options.dataFolder);
    try {
        Play(options, makeApp, stage, files);
    } catch (...) {
        // A start that stops leaves no empty data folder of its making behind.
        if (stage == Stage::Starting)
            files.RemoveFoldersMade();
        throw;
    }
}

/// A player who started the game from the desktop's menu sees no terminal. A test may bring a box of its own.
void ShowInABox(Stage stage, std::string_view line) {
    std::optional<ErrorBox> ownBox;
    if (!ErrorBox::IsInstalled())
        ownBox.emplace();
    ErrorBox& box = ErrorBox::Get();
    if (box.IsDisplayThere())
        box.Show(stage == Stage::Starting ? "Groova Vivar could not start" : "Groova Vivar had to stop", line);
}

} // namespace

int RunOnDesktop(int argc, char** argv, const AppFactory& makeApp) {
    KeepLargeBuffersOutOfTheHeap();
    Stage stage = Stage::Starting;
    try {
        if (const auto options = ParseDesktopOptions(argc, argv))
            Run(*options, makeApp, stage);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log("groovavivar: {}", error.what());
        ShowInABox(stage, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace platform
