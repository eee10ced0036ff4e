/*
 * Hands the desktop host a factory for KJMain and returns its result.
 */
#include "game/app/KJMain.h"
#include "platform/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    return platform::RunOnDesktop(argc, argv, std::make_unique<KJMain>);
}
