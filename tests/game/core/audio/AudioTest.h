#pragma once

#include "game/core/audio/AudioManager.h"
#include "platform/host/EventLog.h"
#include "tests/support/TestTones.h"
#include "tests/support/VexloTest.h"

#include <gmock/gmock.h>

/// The game's audio on the real mixer, with a tone of three seconds for every clip.
class AudioTest : public VexloTest {
protected:
    static constexpr float SILENCE = 0.001f;

    /// Clips must go before the mixer does.
    ~AudioTest() override {
        manager.reset();
        vexlo.reset();
    }

    /// Runs the game and the mixer side by side, and gives the peak of the last frame.
    float Pass(float seconds) {
        float peak = 0;
        for (long frames = std::lround(seconds * platform::FrameClock::FRAMES_PER_SECOND); frames > 0; frames--) {
            RunFrames();
            const auto [left, right] = Listen(mixer, platform::FrameClock::STEP);
            peak = std::max(left, right);
        }
        return peak;
    }

    /// What started since the last call: "path volume pan pitch".
    std::vector<std::string> Started() {
        std::vector<std::string> started;
        for (const platform::Event& event : events.Take()) {
            const auto number = [&](const char* name) { return std::stod(event.Text(name)); };
            started.push_back(fmt::format("{} {:.3g} {:.3g} {:.3g}", event.Text("path"), number("volume"),
                                          number("pan"), number("pitch")));
        }
        return started;
    }

    TestTones tones{3};
    platform::LoopbackAudio mixer;
    platform::EventLog events;
    std::optional<AudioManager> manager{std::in_place};
};
