/*
 * Runs the game from the command line: the options become a machine and a start time, and a driver
 * then plays a script file or standard input. Size, settings and time are checked before the
 * driver exists, so a mistake in them stops the program early. The exit status tells of failure
 * after an exception, after a failed script command and, with --test, when objects outlive the
 * game.
 */
#include "framework/core/Object.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace {

using platform::RendererKind;

constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;

// The values given here are the defaults. Those of `renderer` and `audio` must be keys of the maps
// below, because they are looked up with at(), which throws on an unknown key.
struct Options {
    std::string dataFolder;
    std::string settingsFile;
    std::string size = "540x960";
    std::int64_t seed = 1;
    std::string now;
    std::string renderer = "any";
    std::string audio = "silent";
    bool isTest = false;
    std::string scriptFile;
};

// The keys are the words that the command line takes. IsMember checks against the same map, so a
// new entry needs no other change to be accepted.
const std::map<std::string, RendererKind> RENDERERS{
    {"any", RendererKind::Any}, {"opengl", RendererKind::OpenGl}, {"software", RendererKind::Software}};
const std::map<std::string, drive::Sound> SOUNDS{{"silent", drive::Sound::Silent}, {"openal", drive::Sound::OpenAl}};

// The parser keeps references to the fields, so `options` must outlive the parsing.
void Declare(CLI::App& parser, Options& options) {
    parser.set_version_flag("--version", "vivar-drive " VIVAR_VERSION);
    parser.add_option("--data-dir", options.dataFolder, "Where the game keeps its data")->required();
    parser.add_option("--settings", options.settingsFile, "A settings file; without one the defaults hold");
    parser.add_option("--size", options.size, "The screen in pixels")->capture_default_str();
    parser.add_option("--seed", options.seed, "Seeds the game and the monkey")->capture_default_str();
    parser.add_option("--now", options.now, "The wall clock at the start, such as 2031-03-04T12:00:00Z");
    parser.add_option("--renderer", options.renderer, "What draws the shots")->check(CLI::IsMember(RENDERERS));
    parser
        .add_option("--audio", options.audio, "Silent, or the sound device that the window opens, playing in real time")
        ->check(CLI::IsMember(SOUNDS))
        ->capture_default_str();
    parser.add_flag("--test", options.isTest, "Do not wait for the disk, and fail if an object outlives the game");
    parser.add_option("SCRIPT", options.scriptFile, "Without one, commands come from standard input")
        ->check(CLI::ExistingFile);
    parser.footer("Commands:\n" + drive::DescribeCommands());
}

drive::Machine MachineFrom(const Options& options) {
    // A negative seed wraps round: -1 becomes 2^64 - 1.
    drive::Machine machine{.seed = static_cast<std::uint64_t>(options.seed), .sound = SOUNDS.at(options.audio)};
    char excess = 0;
    // The %c catches anything after the height: "540x960" converts two values and passes,
    // "540x960p" converts three and fails. At most five characters are read for a side, so no
    // number can overflow an int before the range check.
    if (std::sscanf(options.size.c_str(), "%5dx%5d%c", &machine.pixelWidth, &machine.pixelHeight, &excess) != 2 ||
        std::min(machine.pixelWidth, machine.pixelHeight) < MIN_SIDE ||
        std::max(machine.pixelWidth, machine.pixelHeight) > MAX_SIDE)
        throw std::runtime_error(fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}", MIN_SIDE, MAX_SIDE));
    if (!options.settingsFile.empty())
        machine.settings = platform::LoadSettings(options.settingsFile);
    return machine;
}

std::int64_t StartTime(const Options& options) {
    if (options.now.empty())
        return platform::SystemClock().utcTicks();
    // A time that cannot be parsed is an error and does not fall back to the present.
    if (const auto ticks = platform::ParseUtcTime(options.now))
        return *ticks;
    throw std::runtime_error("--now: expected a time such as 2031-03-04T12:00:00Z");
}

bool Play(const Options& options) {
    const drive::Machine machine = MachineFrom(options);
    const std::int64_t startTime = StartTime(options);
    drive::Driver driver(options.dataFolder, RENDERERS.at(options.renderer));
    // Machine, clock and files are set before Start, so the game sees them from its first moment.
    driver.machine = machine;
    driver.clock.SetUtcTicks(startTime);
    driver.files.shouldWaitForDisk = !options.isTest;
    try {
        // Inside the try, so that a failed check of the assets also clears away the folders made.
        platform::RequireAssetFolder(platform::Resources());
        driver.Start();
    } catch (...) {
        // As the game's, a start that stops leaves no empty data folder of its making behind.
        driver.files.RemoveFoldersMade();
        throw;
    }

    if (options.scriptFile.empty()) {
        // Failed commands in a dialogue are answered but leave the exit status alone, unlike those
        // in a script.
        drive::RunDialogue(driver, std::cin, std::cout);
    } else if (std::ifstream script(options.scriptFile); !script) {
        throw std::runtime_error("Could not read " + options.scriptFile);
    } else if (!drive::RunScript(driver, script, options.scriptFile, std::cout)) {
        return false;
    }

    // Both ways of playing have quit the game by now, so an object still counted was left behind.
    // It is logged in any case, but fails the run only with --test.
    if (Object::liveCount() > 0)
        platform::Log("{} objects have outlived the game", Object::liveCount());
    return Object::liveCount() == 0 || !options.isTest;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Groova Vivar from a script, without a display and on a stepped clock.", "vivar-drive");
    Options options;
    Declare(parser, options);
    try {
        parser.parse(argc, argv);
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& answer) {
        // Help and version requests arrive as this exception. It derives from std::exception, so
        // its handler must stand first, or they would be logged as errors.
        return parser.exit(answer);
    } catch (const std::exception& error) {
        platform::Log("vivar-drive: {}", error.what());
        return EXIT_FAILURE;
    }
}
