/*
 * Defines the picture subcommands and what they write. Options are filled while the command line
 * is parsed; then the chosen command's callback loads the library and hands both to its function.
 * "pictures" and "sheets" write many files into a folder, while the other three collect exhibits
 * and pass them to WriteExhibits, which draws one sheet.
 */
#include "tools/assets/pictures/PictureCommands.h"

#include "tools/assets/Files.h"
#include "tools/assets/pictures/output/Compiler.h"
#include "tools/assets/pictures/output/Scenes.h"
#include "tools/assets/pictures/source/Interpreter.h"

#include <CLI/CLI.hpp>

namespace assets {
namespace {

namespace fs = std::filesystem;

// One set of values serves all subcommands, which works because a run takes just one of them. The
// initial values here are the defaults for options that are not given.
struct Options {
    std::vector<fs::path> sources{"assets/pictures"};
    fs::path output;
    std::vector<std::string> names;
    std::vector<std::string> wearers;
    std::string ground;
    std::optional<unsigned> shuffleSeed;
    SheetStyle style;
};

void WriteSheet(const fs::path& file, const Image& sheet) {
    WriteFile(file, platform::EncodePng(sheet, platform::PngChannels::Rgb));
}

// The options are taken by value because the ground is filled in here.
void WriteExhibits(const Library& library, std::vector<Exhibit> exhibits, Options options) {
    if (exhibits.empty())
        throw std::runtime_error("no sprite fits");
    // A ground that reads as a colour becomes a single pixel to repeat, even if a sprite has the
    // same name. Without a ground the style keeps its default.
    if (const auto colour = ParseHexColour(options.ground))
        options.style.ground = Image(1, 1, *colour);
    else if (!options.ground.empty())
        options.style.ground = library.Picture(options.ground);
    if (options.shuffleSeed) {
        // This has to happen before the sheet is drawn, so that the sheet shows the disguised
        // exhibits. The key lies beside the sheet: hats.png gets hats.key.
        WriteFile(fs::path(options.output).replace_extension(".key"), Disguise(exhibits, *options.shuffleSeed));
    }
    WriteSheet(options.output, DrawSheet(library, exhibits, options.style));
}

void Pictures(const Library& library, const Options& options) {
    for (const auto& [path, bytes] : CompilePictures(library))
        WriteFile(options.output / path, bytes);
}

void AllSheets(const Library& library, const Options& options) {
    for (const auto& [name, sheet] : DrawAllSheets(library))
        WriteSheet(options.output / (name + ".png"), sheet);
}

void Sheet(const Library& library, const Options& options) {
    WriteExhibits(library, CollectExhibits(library, options.names), options);
}

void Region(const Library& library, const Options& options) {
    std::vector<Exhibit> scenes;
    for (const std::string& region : options.names)
        scenes.push_back({region, DrawRegion(library, region)});
    WriteExhibits(library, std::move(scenes), options);
}

void Hats(const Library& library, const Options& options) {
    Options halved = options;
    // Hat exhibits arrive already enlarged, so the scale is divided to keep texels as large as on
    // other sheets. A small scale could divide to 0, hence the lower limit of 1.
    halved.style.scale = std::max(options.style.scale / HAT_EXHIBIT_SCALE, 1);
    WriteExhibits(library, CollectHatExhibits(library, options.wearers, options.names), halved);
}

} // namespace

void AddPictureCommands(CLI::App& app) {
    // The callbacks run during parsing, after this function has returned, and the parser writes
    // into these fields. The copies of the pointer in the callbacks keep them alive until then.
    const auto options = std::make_shared<Options>();
    const auto add = [&](const char* name, const char* help, void (*run)(const Library&, const Options&)) {
        CLI::App* command = app.add_subcommand(name, help);
        // Each --from takes a single value. Without that limit it would also swallow the sprite
        // names that follow it.
        command->add_option("--from", options->sources, "A source file or folder; may be repeated [assets/pictures]")
            ->allow_extra_args(false);
        command->add_option("-o,--output", options->output, "The file or folder to write")->required();
        return command->callback([=] { run(LoadLibrary(options->sources), *options); });
    };
    const auto addSheet = [&](const char* name, const char* help, auto run, const char* namesHelp) {
        CLI::App* command = add(name, help, run);
        command->add_option("names", options->names, namesHelp)->required();
        command->add_option("--scale", options->style.scale, "Pixels to a texel [6]")->check(CLI::Range(1, 32));
        command->add_option("--width", options->style.width, "The sheet's width in pixels [1600]");
        command->add_option("--ground", options->ground, "The background: rrggbb, or a sprite to repeat");
        command->add_option("--shuffle", options->shuffleSeed, "A seed: numbers for labels, and a .key file");
        return command;
    };
    add("pictures", "Compile atlases, images, fonts and hat anchors", Pictures);
    add("sheets", "Draw the contact sheets of all families", AllSheets);
    addSheet("sheet", "Draw a sheet of chosen sprites", Sheet, "Names or patterns of sprites");
    addSheet("region", "Draw regions with their animals and scenery", Region, "The regions' folder names");
    addSheet("hats", "Draw animals in hats", Hats, "Names or patterns of hats")
        ->add_option("--on", options->wearers, "Animals or regions [all]");
}

} // namespace assets
