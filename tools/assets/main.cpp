/*
 * Runs the one subcommand that the command line names and turns failures into exit codes.
 */
#include "tools/assets/pictures/PictureCommands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv) {
    CLI::App app("Compiles the text sources in assets/ into the files that the game loads.", "vivar-assets");
    app.require_subcommand(1);
    assets::AddPictureCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so it has to be caught first. Requests for help also
        // arrive here.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
