#pragma once

#include "framework/qv/QVRandom.h"
#include "game/core/Bulletin.h"
#include "game/core/economy/Accountant.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/host/EventLog.h"
#include "tests/support/SaveBuilder.h"

#include <gmock/gmock.h>

/// The game's rules without a screen, on an empty data folder. Prepare a save with `SaveBuilder`, then `Start`.
class StateTest : public testing::Test, private TemporaryFolder, protected StateHost {
protected:
    StateTest() : StateHost(path()) { QVRandom::Seed(1); }

    ~StateTest() override {
        Stop();
        EXPECT_EQ(Object::liveCount(), 0u);
    }

    /// Loads the saves, in place of any state that runs. Nothing is evaluated yet, so listeners miss nothing.
    void Load(const std::function<void()>& afterLoading = nullptr) {
        Stop();
        state.emplace(afterLoading);
    }

    /// Loads, then evaluates the park and runs the first economy pass as a start of the game does.
    void Start() {
        Load();
        state->EvaluateProgress();
        GameState::accountant->Update(true);
    }

    /// Ends without saving.
    void Stop() {
        state.reset();
        Object::Collect();
    }

    /// Moves the wall clock, also backwards, and runs an economy pass.
    void Pass(Ticks time) {
        clock.SetUtcTicks(clock.utcTicks() + time.count());
        GameState::accountant->Update(false);
    }

    /// From now on, notes the arguments of each raise of a signal. The list lives as long as the test.
    template <typename... Args>
    std::vector<std::tuple<Args...>>& Record(Signal<Args...>& signal) {
        struct Recorder final : Object {
            std::vector<std::tuple<Args...>> raises;
        };
        auto* recorder = Make<Recorder>();
        _recorders.emplace_back(recorder);
        signal.Connect(recorder, [recorder](Args... args) { recorder->raises.emplace_back(args...); });
        return recorder->raises;
    }

    void TearDown() override { _recorders.clear(); }

    platform::LogCapture log;
    platform::EventLog events;
    platform::FrameClock frameClock;
    std::optional<GameState> state;

private:
    std::vector<Ref<Object>> _recorders;
};
