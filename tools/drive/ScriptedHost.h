#pragma once

#include "platform/Display.h"
#include "platform/storage/Settings.h"

#include <cstdint>
#include <memory>

namespace platform {
class Lifecycle;
}

namespace drive {

/// What a driven game hears through.
enum class Sound {
    /// Nothing is heard, and clips take their time on the frame clock: the same script always plays the same.
    Silent,
    /// The default OpenAL device, as the window opens it, or silence when none opens. Sounds take real time.
    OpenAl,
};

/// The machine that a driven game starts on.
struct Machine {
    int pixelWidth = 540;
    int pixelHeight = 960;
    platform::Display::Insets safeInsets;
    std::uint64_t seed = 1;
    platform::SettingValues settings;
    Sound sound = Sound::Silent;
};

/// One run of the real game, on services that need no display, sound card (unless the machine asks for sound) or
/// desktop. What outlasts a run (the files, the wall clock, the graphics device) must be installed already. A secret
/// store that is installed already takes the place of the owner-only file.
class ScriptedHost {
public:
    /// `runNumber` gives each start in a row its own random numbers.
    ScriptedHost(const Machine& machine, int runNumber);
    ~ScriptedHost();

    platform::Lifecycle& lifecycle() { return *_lifecycle; }

private:
    struct Services;

    std::unique_ptr<Services> _services;
    std::unique_ptr<platform::Lifecycle> _lifecycle;
};

} // namespace drive
