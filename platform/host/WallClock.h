#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// The date and time, in ticks of 100 ns since the start of 1 January of the year 1. It can jump either way.
class WallClock : public Service<WallClock> {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    /// The last tick of the year 9999.
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    virtual ~WallClock() = default;

    virtual std::int64_t utcTicks() const = 0;
    /// Local time minus UTC, in ticks.
    virtual std::int64_t localOffset() const = 0;
    std::int64_t localTicks() const { return utcTicks() + localOffset(); }
};

/// The machine's clock and time zone.
class SystemClock final : public WallClock {
public:
    std::int64_t utcTicks() const override;
    std::int64_t localOffset() const override;
};

/// A clock that moves only when told to. Its time zone is UTC until one is set.
class SteppedClock final : public WallClock {
public:
    /// 2031-03-04T12:00:00Z.
    static constexpr std::int64_t DEFAULT_START = UNIX_EPOCH_TICKS + 1'930'392'000 * TICKS_PER_SECOND;

    explicit SteppedClock(std::int64_t utcTicks = DEFAULT_START) : _utcTicks(utcTicks) {}

    std::int64_t utcTicks() const override { return _utcTicks; }
    std::int64_t localOffset() const override { return _localOffset; }
    void SetUtcTicks(std::int64_t ticks) { _utcTicks = ticks; }
    void SetLocalOffset(std::int64_t ticks) { _localOffset = ticks; }

    /// Moves forwards or backwards, and stops at the ends of the calendar.
    void Advance(double seconds);
    /// Moves by one frame; sixty of them make exactly one second.
    void AdvanceFrame();

private:
    std::int64_t _utcTicks;
    std::int64_t _localOffset = 0;
    std::int64_t _tickRemainder = 0;
};

/// The ticks of a time such as "2031-03-04T12:00:00Z", or nothing when the text is not one.
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

} // namespace platform
