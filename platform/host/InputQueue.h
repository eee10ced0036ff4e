#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <deque>

namespace platform {

/// Turns presses, moves and releases, as they come, into each frame's `Input`. A finger has one phase in a frame, so
/// what follows a press or a release too closely waits for the next one.
class InputQueue {
public:
    /// Tells fingers apart while they are down.
    using Source = std::int64_t;
    static constexpr Source MOUSE = INT64_MIN;

    /// Positions are pixels from the bottom-left corner.
    void Press(Source source, float x, float y, int tapCount = 1);
    void Move(Source source, float x, float y);
    void Release(Source source, float x, float y);
    /// Turns of the mouse wheel with the pointer there, in notches (see `Input::Wheel`). Those of a frame add up.
    void Turn(float x, float y, float notchesX, float notchesY);
    /// Cancels every finger that is down; their later moves and releases are ignored.
    void CancelAll();
    void PressBack();

    void FillNextFrame(Input& input);

private:
    enum class Kind { Press, Move, Release, Turn, CancelAll, Back };

    struct Change {
        Kind kind;
        Source source = 0;
        float x = 0, y = 0;
        int tapCount = 1;
        Input::Wheel turn;
    };

    struct Finger {
        Source source;
        Touch touch;
    };

    void BeginFrame();
    /// False when the change has to wait for the next frame.
    bool Apply(const Change& change, Input& input);
    bool ApplyToFinger(const Change& change);
    int FreeFingerId() const;

    std::deque<Change> _changes;
    std::vector<Finger> _fingers;
};

} // namespace platform
