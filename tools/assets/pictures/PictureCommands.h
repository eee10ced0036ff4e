#pragma once

namespace CLI {
class App;
}

namespace assets {

/// Adds the subcommand `pictures`, which compiles them, and those that draw contact sheets.
void AddPictureCommands(CLI::App& app);

} // namespace assets
