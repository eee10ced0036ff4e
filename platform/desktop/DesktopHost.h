#pragma once

#include "platform/host/App.h"

namespace platform {

/// The whole of the desktop program: reads the command line, installs the real services and runs the app in a window.
/// Returns the exit status.
int RunOnDesktop(int argc, char** argv, const AppFactory& makeApp);

} // namespace platform
