#pragma once

#include "game/app/Core.h"
#include "game/core/GameState.h"
#include "game/core/economy/Accountant.h"
#include "platform/Log.h"
#include "tests/support/StateHost.h"
#include "tests/support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

/// The game's rules on a data folder of their own, made once for the whole run of a fuzzer. The log is kept quiet:
/// a damaged input is expected to be logged, millions of times. It starts as a start of the game does.
struct FuzzState : TemporaryFolder, StateHost {
    FuzzState() : StateHost(path()) {
        state.emplace();
        state->EvaluateProgress();
        Core::accountant->Update(true);
    }

    static FuzzState& Get() {
        static FuzzState fuzzState;
        fuzzState.log.lines.clear();
        return fuzzState;
    }

    platform::LogCapture log;
    std::optional<GameState> state;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits an input at its first zero byte, so that one input can feed two readers.
inline std::pair<std::string_view, std::string_view> TwoTexts(std::string_view text) {
    const std::size_t zero = text.find('\0');
    if (zero == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, zero), text.substr(zero + 1)};
}
