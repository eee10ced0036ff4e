#pragma once

#include "framework/core/Callback.h"
#include "framework/math/Color.h"
#include "framework/tween/QVEase.h"

#include <array>
#include <cstring>
#include <vector>

/// Moves properties of one target to their end values over time. See `Tweens` for how to make one.
class Tween final : public Object {
public:
    /// Tells the properties of a target apart: the bytes of the pointer to the setter or field.
    using PropertyId = std::array<char, 2 * sizeof(void*)>;

    /// One property on its way.
    struct Track {
        virtual ~Track() = default;
        virtual void ReadStart() = 0;
        virtual void Write(float amount) = 0;
        virtual void WriteEnd() = 0;

        PropertyId property{};
        bool wasTakenOver = false;
    };

    Tween(Object* target, float duration) : _target(target), _duration(duration) {}

    /// `id` is a pointer to a member; `get` and `set` reach the property of the target.
    template <typename Id, typename Value, typename Get, typename Set>
    void AddTrack(Id id, Value end, Get get, Set set) {
        static_assert(sizeof(Id) <= sizeof(PropertyId));
        auto track = std::make_unique<TrackOf<Value, Get, Set>>(end, get, set);
        std::memcpy(track->property.data(), &id, sizeof(id));
        AddTrack(std::move(track));
    }

    Object* target() const { return _target; }

    QVEase::Function ease = QVEase::Linear;
    float delay = 0;
    OneShot<> onComplete;

private:
    friend class Tweens;

    enum class State { Prepared, Waiting, Moving, Over };

    template <typename Value, typename Get, typename Set>
    struct TrackOf final : Track {
        TrackOf(Value end, Get get, Set set) : end(end), get(get), set(set) {}

        void ReadStart() override { start = get(); }
        void Write(float amount) override { set(Between(start, end, amount)); }
        void WriteEnd() override { set(end); }

        Value start{};
        Value end;
        Get get;
        Set set;
    };

    static float Between(float from, float to, float amount) { return from + (to - from) * amount; }
    static Color Between(Color from, Color to, float amount) { return Lerp(from, to, amount); }

    void AddTrack(std::unique_ptr<Track> track);
    void GiveUp(const PropertyId& property);
    void Step(float deltaTime);
    /// Returns the completion, which the tween no longer holds.
    OneShot<> End();

    Ref<Object> _target;
    float _duration;
    double _elapsed = 0;
    State _state = State::Prepared;
    std::vector<std::unique_ptr<Track>> _tracks;
};
