/*
 * Keeps the living services in order of construction; `all` returns a view of that list, which
 * creating or destroying a service can invalidate.
 */
#include "platform/host/BackgroundWork.h"

#include <vector>

namespace platform {
namespace {

constexpr std::chrono::milliseconds BUSY_POLL_INTERVAL{10};

std::vector<BackgroundWork*> alive;

} // namespace

BackgroundWork::BackgroundWork() {
    alive.push_back(this);
}

BackgroundWork::~BackgroundWork() {
    std::erase(alive, this);
}

std::span<BackgroundWork* const> BackgroundWork::all() {
    return alive;
}

// Caps the sleep at 10 ms while busy, and sets no limit otherwise.
std::optional<std::chrono::milliseconds> BackgroundWork::sleepLimit() const {
    return isBusy() ? std::optional(BUSY_POLL_INTERVAL) : std::nullopt;
}

} // namespace platform
