#pragma once

#include "platform/host/BackgroundWork.h"
#include "platform/storage/Files.h"

namespace platform {

/// Follows one write handed over to `Files::WriteLater` until it has ended, as the host follows a `Chore`: it is busy
/// until then, and the scripted host waits for it before each frame, since a frame of play leaves a write time to land.
/// The game thread never waits for it.
class WriteWatch final : private BackgroundWork {
public:
    WriteWatch(std::string name, std::uint64_t write) : _name(std::move(name)), _write(write) {}

    WriteOutcome outcome() const { return Files::Get().Outcome(_name, _write); }

private:
    void AwaitChores() override { (void)Files::Get().AwaitOutcome(_name, _write); }
    bool isBusy() const override { return outcome() == WriteOutcome::Pending; }
    bool hasReplies() const override { return !isBusy(); }

    std::string _name;
    std::uint64_t _write;
};

} // namespace platform
