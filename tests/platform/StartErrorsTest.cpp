#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/ErrorBox.h"
#include "platform/storage/Settings.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>

namespace platform {
namespace {

/// Stands in for the box on the display: it answers whether there is one as it is told, and never waits.
class WatchedBox final : public ErrorBox {
public:
    explicit WatchedBox(bool isDisplayThere) : _isDisplayThere(isDisplayThere) {}

    bool IsDisplayThere() override { return _isDisplayThere; }
    void Show(std::string_view title, std::string_view line) override {
        shown.push_back(fmt::format("{}: {}", title, line));
    }

    std::vector<std::string> shown;

private:
    bool _isDisplayThere;
};

/// In a child, as root: gives up only what lets root open, search and create in every folder, so that the folders'
/// modes hold for it as for their owner. Another user's child needs nothing of it. Empty, or why it could not.
std::string LetModesHold() {
    if (::geteuid() != 0)
        return "";
    __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> sets{};
    if (::syscall(SYS_capget, &header, sets.data()) != 0)
        return fmt::format("root could not look at its capabilities: {}", std::strerror(errno));
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        sets[0].effective &= ~(1U << capability);
        sets[0].permitted &= ~(1U << capability);
    }
    if (::syscall(SYS_capset, &header, sets.data()) != 0)
        return fmt::format("root could not give up its rights over every folder: {}", std::strerror(errno));
    return "";
}

/// Empties the folder, also of what the test made unsearchable.
void Clear(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(entry.path());
    }
}

/// Runs the desktop's start in a child, as a player would: with the game's default places in `folder`, the given
/// assets and box, and the modes of the folders holding. Gives its status, its log and what the box showed, a line
/// each. By default the app is never made.
std::string StartInChild(
    const std::filesystem::path& folder, const std::vector<std::string>& options, const std::filesystem::path& assets,
    bool isDisplayThere,
    const AppFactory& makeApp = []() -> std::unique_ptr<App> { throw std::logic_error("the game was made"); }) {
    return InChild([&] {
        if (std::string refused = LetModesHold(); !refused.empty())
            return refused;
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder / "home").c_str(), 1);
        std::vector<std::string> words = {"groovavivar"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        const LogCapture log;
        const Resources resources(assets);
        WatchedBox box(isDisplayThere);
        const int status = RunOnDesktop(static_cast<int>(argv.size()), argv.data(), makeApp);
        return fmt::format("{}\n{}\n{}", status, fmt::join(log.lines, " | "), fmt::join(box.shown, " | "));
    });
}

// Whatever stops a start says so in one line on standard error, and the same line in a box where there is a
// display; the status is 1. With no display nothing waits for a box.
TEST(StartErrors, EachEndsTheStartWithOneLineAndTheSameInABoxWhereThereIsADisplay) {
    const TemporaryFolder folder;
    const std::filesystem::path& base = folder.path();
    const auto settings = base / "settings.toml";
    const auto data = base / "data";
    const auto assets = base / "assets";
    const auto write = [](const std::filesystem::path& path, std::string_view text) { std::ofstream(path) << text; };
    const auto makeAssets = [&] { std::filesystem::create_directory(assets); };
    struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> options;
        /// The start of the line; it goes on with the reason where that is a library's.
        std::string line;
    };
    const std::string named = "--settings=" + settings.string();
    const std::string inData = "--data-dir=" + data.string();
    const Case cases[] = {
        {"settings that do not parse",
         [&] { write(settings, "[online\n"); },
         {named, inData},
         settings.string() + ":1: "},
        {"named settings that are not there",
         makeAssets,
         {named, inData},
         fmt::format("Could not read {}: it is not there", settings.string())},
        {"settings that are a folder",
         [&] { std::filesystem::create_directory(settings); },
         {named, inData},
         fmt::format("Could not read {}: it is no regular file", settings.string())},
        {"assets that are not there",
         [] {},
         {inData},
         fmt::format("Could not find the game's assets in {}: {}", assets.string(), std::strerror(ENOENT))},
        {"assets that may not be searched",
         [&] {
             makeAssets();
             std::filesystem::permissions(assets, std::filesystem::perms::none);
         },
         {inData},
         fmt::format("Could not find the game's assets in {}: {}", assets.string(), std::strerror(EACCES))},
        {"a data folder below a file",
         [&] {
             makeAssets();
             write(base / "file", "x");
         },
         {"--data-dir=" + (base / "file/data").string()},
         fmt::format("Could not create {}: {}", (base / "file/data").string(), std::strerror(ENOTDIR))},
        // The default settings, which are not there either, hold.
        {"a data folder in which nothing can be created",
         [&] {
             makeAssets();
             std::filesystem::create_directory(data);
             std::filesystem::permissions(data,
                                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         {inData},
         fmt::format("Could not create a file in {}: {}", data.string(), std::strerror(EACCES))},
        {"a data folder that other users may write",
         [&] {
             makeAssets();
             std::filesystem::create_directory(data);
             std::filesystem::permissions(data, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
         },
         {inData},
         fmt::format("Will not keep the park in {}, where other users may write: chmod ", data.string())},
        {"a save's link into a folder that may not be written",
         [&] {
             makeAssets();
             std::filesystem::create_directories(data);
             std::filesystem::create_directories(base / "other");
             write(base / "other" / "park", "{}");
             std::filesystem::create_symlink(base / "other" / "park", data / "global.data");
             std::filesystem::permissions(base / "other",
                                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         {inData},
         fmt::format("Could not create a file in {}, where global.data leads: {}", (base / "other").string(),
                     std::strerror(EACCES))},
    };
    for (const Case& start : cases) {
        for (const bool isDisplayThere : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", start.name, isDisplayThere ? "with a display" : "without one"));
            Clear(base);
            start.make();
            const bool isDataThere = std::filesystem::exists(data);
            std::istringstream said(StartInChild(base, start.options, assets, isDisplayThere));
            std::string status;
            std::string logged;
            std::string shown;
            std::getline(said, status);
            std::getline(said, logged);
            std::getline(said, shown);
            EXPECT_EQ(status, "1");
            EXPECT_THAT(logged, testing::StartsWith("groovavivar: " + start.line));
            const std::string line = logged.substr(logged.find(' ') + 1);
            EXPECT_EQ(shown, isDisplayThere ? "Groova Vivar could not start: " + line : "");
            // A start that stops leaves no data folder that it made.
            EXPECT_EQ(std::filesystem::exists(data), isDataThere);
        }
    }
    Clear(base);
}

/// Its first frame fails, as a fault in play would.
struct AppThatBreaks final : App {
    void RunFrame() override { throw std::runtime_error("the frame broke"); }
    Scene scene() override { return {}; }
    void HandlePause() override {}
    void HandleResume() override {}
    void HandleQuit() override {}
    void OpenLink(const std::string&) override {}
};

// What stops the game once it plays is told under a title of its own, as the start is over by then.
TEST(StartErrors, WhatStopsThePlayIsToldAsAStopAndNotAsAStart) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "assets");
    const std::string said = InChild([&] {
        // A window that shows nothing, and neither sound nor a desktop's services.
        for (const auto& [variable, value] : {std::pair{"SDL_VIDEODRIVER", "dummy"},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"ALSOFT_DRIVERS", "null"},
                                              {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}})
            ::setenv(variable, value, 1);
        return StartInChild(folder.path(), {"--data-dir=" + (folder.path() / "data").string()},
                            folder.path() / "assets", true, [] { return std::make_unique<AppThatBreaks>(); });
    });
    // The log may first say that the game plays without sound.
    EXPECT_THAT(said, testing::AllOf(testing::StartsWith("1\n"),
                                     testing::EndsWith(
                                         "groovavivar: the frame broke\nGroova Vivar had to stop: the frame broke")));
}

// A line too wide for a display goes on below the name it gives, at its first colon; a short one stays whole.
TEST(ErrorBox, BreaksALongLineAfterTheNameItGives) {
    const std::string deep = "/home/player/" + std::string(60, 'd') + "/data";
    const std::pair<std::string, std::string> cases[] = {
        {"Could not read a: it is not there", "Could not read a: it is not there"},
        {"Could not create " + deep + ": Permission denied: again",
         "Could not create " + deep + ":\nPermission denied: again"},
        {"Could not find the game's assets anywhere at all, nor in any folder of the kind",
         "Could not find the game's assets anywhere at all, nor in any folder of the kind"},
    };
    for (const auto& [line, shown] : cases)
        EXPECT_EQ(ErrorBox::TextOf(line), shown);
}

// Where a display is only named, or SDL is told to show nothing, there is no box for anyone to close.
TEST(ErrorBox, SeesNoDisplayWhereNothingWouldShow) {
    const TemporaryFolder runtime;
    struct Case {
        const char* name;
        const char* display;
        const char* wayland;
        const char* driver;
    };
    constexpr Case cases[] = {
        {"no address of a display", nullptr, nullptr, nullptr},
        {"an X display that is not there", ":4093", nullptr, nullptr},
        {"a Wayland display that is not there", nullptr, "wayland-4093", nullptr},
        {"SDL told to draw offscreen", ":4093", nullptr, "offscreen"},
        {"SDL told to draw nowhere", ":4093", "wayland-4093", "dummy"},
    };
    for (const Case& place : cases) {
        SCOPED_TRACE(place.name);
        const std::string said = InChild([&] {
            ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
            for (const auto& [variable, value] : {std::pair{"DISPLAY", place.display},
                                                  {"WAYLAND_DISPLAY", place.wayland},
                                                  {"SDL_VIDEODRIVER", place.driver}})
                value ? ::setenv(variable, value, 1) : ::unsetenv(variable);
            return std::string(ErrorBox().IsDisplayThere() ? "a display" : "none");
        });
        EXPECT_EQ(said, "none");
    }
}

} // namespace
} // namespace platform
