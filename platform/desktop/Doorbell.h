#pragma once

#include "platform/storage/Descriptor.h"

#include <cstdint>
#include <filesystem>
#include <thread>

namespace platform {

/// Turns what reaches the process from outside into SDL events, which wake even a sleeping game: a signal to end
/// becomes `SDL_QUIT`, and a new file in the data folder becomes `folderEventType`.
class Doorbell {
public:
    /// From now on SIGINT, SIGTERM and SIGHUP do not end the process, but wait for a doorbell.
    static void CatchSignals();

    explicit Doorbell(const std::filesystem::path& dataFolder);
    ~Doorbell();

    std::uint32_t folderEventType() const { return _folderEventType; }

private:
    void Listen() const;

    std::uint32_t _folderEventType;
    Descriptor _folderChanges;
    Descriptor _stopRequests;
    std::thread _listener;
};

} // namespace platform
