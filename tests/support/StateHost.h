#pragma once

#include "platform/desktop/Reminders.h"
#include "platform/desktop/SecretStore.h"
#include "platform/host/WallClock.h"
#include "platform/storage/KeyValueStore.h"

/// The platform services that a `GameState` needs, on a data folder and a stepped clock.
struct StateHost {
    explicit StateHost(const std::filesystem::path& folder,
                       std::int64_t utcTicks = platform::SteppedClock::DEFAULT_START)
        : files(folder), clock(utcTicks) {
        files.shouldWaitForDisk = false;
    }

    platform::Files files;
    platform::KeyValueStore keyValueStore{files};
    platform::SteppedClock clock;
    platform::FileSecretStore secretStore{files};
    platform::LoggedReminders reminders;
};
