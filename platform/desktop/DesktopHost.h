#pragma once

#include "platform/host/App.h"

namespace platform {

/// The whole of the desktop program: reads the command line, installs the real services and runs the app in a window.
/// Returns the exit status. What ends it with a failure is told in one line on standard error, and where there is a
/// display in an `ErrorBox` too, as a player who started it from the desktop's menu sees no terminal.
int RunOnDesktop(int argc, char** argv, const AppFactory& makeApp);

} // namespace platform
