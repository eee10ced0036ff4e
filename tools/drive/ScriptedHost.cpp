/*
 * Builds the services that one run of the game needs, then a lifecycle around a new KJMain. The
 * order of the members in Services is the order of start-up, and its reverse is the order of
 * shutdown. Files must be installed first, since the lock and the stores take them from
 * Files::Get().
 */
#include "tools/drive/ScriptedHost.h"

#include "game/app/KJMain.h"
#include "platform/Resources.h"
#include "platform/audio/SilentAudio.h"
#include "platform/desktop/LocalAnalytics.h"
#include "platform/desktop/Reminders.h"
#include "platform/desktop/SecretStore.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/host/Entropy.h"
#include "platform/host/Keyboard.h"
#include "platform/host/Lifecycle.h"
#include "platform/net/Http.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/KeyValueStore.h"

namespace drive {

using namespace platform;

namespace {

FolderLock LockDataFolder() {
    FolderLock lock(Files::Get());
    if (!lock.isHeld())
        throw std::runtime_error("Another game is running on " + Files::Get().folder().string());
    return lock;
}

std::unique_ptr<Audio> OpenSound(Sound sound) {
    if (sound == Sound::OpenAl)
        return OpenAudio();
    return std::make_unique<SilentAudio>();
}

} // namespace

/// Each installs itself, and may use those above it.
struct ScriptedHost::Services {
    // The run number fills the upper half of the seed: seed 1 in run 2 gives 1 + 2 * 2^32 =
    // 8589934593.
    Services(const Machine& machine, int runNumber)
        : settings(machine.settings),
          display(machine.pixelWidth, machine.pixelHeight),
          entropy(machine.seed + (static_cast<std::uint64_t>(runNumber) << 32)),
          audio(OpenSound(machine.sound)) {
        display.safeInsets = machine.safeInsets;
    }

    // First, so that the folder is locked before any store opens it and until the last one is
    // gone.
    FolderLock lock = LockDataFolder();
    Settings settings;
    Display display;
    Entropy entropy;
    KeyValueStore keyValueStore{Files::Get()};
    Resources resources;
    /// A test may bring a keyring of its own.
    std::unique_ptr<FileSecretStore> secretStore =
        SecretStore::IsInstalled() ? nullptr : std::make_unique<FileSecretStore>(Files::Get());
    LoggedReminders reminders;
    UrlOpener urlOpener;
    Http http;
    Keyboard keyboard;
    LocalAnalytics analytics{Files::Get()};
    std::unique_ptr<Audio> audio;
};

ScriptedHost::ScriptedHost(const Machine& machine, int runNumber)
    : _services(std::make_unique<Services>(machine, runNumber)),
      _lifecycle(std::make_unique<Lifecycle>(std::make_unique<KJMain>)) {}

// Defined here, where Services and Lifecycle are complete types. The lifecycle is declared last
// and so goes first, while its services still stand.
ScriptedHost::~ScriptedHost() = default;

} // namespace drive
