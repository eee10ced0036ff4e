/*
 * Fills in a Tween through chained calls. Each call returns a copy of the config, but all copies
 * point to the same tween, so it doesn't matter which one is kept. Property calls end in Accessors
 * or Field, which add a track made of a reader, a writer and an identity; the other calls set the
 * tween's ease, delay or completion. Calls for different properties add up, while a second ease,
 * delay or completion replaces the first.
 */
#pragma once

#include "framework/math/Vector2.h"
#include "framework/tween/Tween.h"

/// Describes a tween of a `Target` that has not moved yet. End values are absolute, and every call chains.
/// A shortcut compiles only for a target that has the property.
template <typename Target>
class TweenConfig {
public:
    TweenConfig(Target* target, float duration) : _target(target), _tween(Make<Tween>(target, duration)) {}

    /// A property by its accessors: `floatProp(&AudioSource::volume, &AudioSource::SetVolume, 0)`.
    template <typename Getter, typename Setter>
    TweenConfig floatProp(Getter getter, Setter setter, float end) {
        return Accessors(getter, setter, end);
    }
    template <typename Getter, typename Setter>
    TweenConfig colorProp(Getter getter, Setter setter, Color end) {
        return Accessors(getter, setter, end);
    }
    /// A property that is a plain member: `floatProp(&Aircraft::_altitude, 40)`.
    template <typename Owner>
    TweenConfig floatProp(float Owner::*field, float end) {
        return Field(field, end);
    }
    template <typename Owner>
    TweenConfig colorProp(Color Owner::*field, Color end) {
        return Field(field, end);
    }

    TweenConfig x(float end) { return floatProp(&Target::x, &Target::SetX, end); }
    TweenConfig y(float end) { return floatProp(&Target::y, &Target::SetY, end); }
    TweenConfig pos(float endX, float endY) { return x(endX).y(endY); }
    TweenConfig pos(Vector2 end) { return pos(end.x, end.y); }
    TweenConfig alpha(float end) { return floatProp(&Target::alpha, &Target::SetAlpha, end); }
    TweenConfig rotation(float end) { return floatProp(&Target::rotation, &Target::SetRotation, end); }
    TweenConfig scaleX(float end) { return floatProp(&Target::scaleX, &Target::SetScaleX, end); }
    TweenConfig scaleY(float end) { return floatProp(&Target::scaleY, &Target::SetScaleY, end); }
    TweenConfig scaleXY(float endX, float endY) { return scaleX(endX).scaleY(endY); }
    // Its identity is SetScale, so it counts as a different property from scaleX and scaleY and
    // does not take their tracks over.
    TweenConfig scaleXY(float end) { return floatProp(&Target::scale, &Target::SetScale, end); }
    TweenConfig color(Color end) { return colorProp(&Target::color, &Target::SetColor, end); }

    // The last step writes the end value itself without asking the curve, so a curve that ends
    // slightly off 1 still lands exactly.
    TweenConfig ease(QVEase::Function function) {
        _tween->ease = function;
        return *this;
    }
    TweenConfig quadIn() { return ease(QVEase::QuadIn); }
    TweenConfig quadOut() { return ease(QVEase::QuadOut); }
    TweenConfig backIn() { return ease(QVEase::BackIn); }
    TweenConfig backOut() { return ease(QVEase::BackOut); }
    TweenConfig expoIn() { return ease(QVEase::ExpoIn); }
    TweenConfig expoOut() { return ease(QVEase::ExpoOut); }
    TweenConfig expoInOut() { return ease(QVEase::ExpoInOut); }

    // Start values are read once the delay has passed, not here. A delay of 0.5 with a duration of
    // 1 ends the tween after 1.5 seconds.
    TweenConfig delay(float seconds) {
        _tween->delay = seconds;
        return *this;
    }

    /// A tween has one completion: the last of these holds.
    TweenConfig onComplete(OneShot<> action) {
        _tween->onComplete = std::move(action);
        return *this;
    }
    template <typename Receiver, typename Function>
    TweenConfig onComplete(const Receiver& receiver, Function function) {
        return onComplete({receiver, std::move(function)});
    }
    // This and hideWhenComplete use the tween's single completion, so they replace an earlier
    // onComplete and are replaced by a later one.
    TweenConfig removeWhenComplete() { return onComplete(_target, &Target::RemoveFromContainer); }
    TweenConfig hideWhenComplete() {
        return onComplete(_target, [target = _target] { target->SetIsVisible(false); });
    }

    Target* target() const { return _target; }
    Tween* tween() const { return _tween; }

private:
    template <typename Getter, typename Setter, typename Value>
    TweenConfig Accessors(Getter getter, Setter setter, Value end) {
        // The setter serves as the property's identity, by which a later tween of the same target
        // takes it over. The lambdas copy the target pointer rather than `this`, because the
        // config is usually a temporary that is gone before the tween moves.
        _tween->AddTrack(
            setter, end, [=, target = _target] { return (target->*getter)(); },
            [=, target = _target](Value value) { (target->*setter)(value); });
        return *this;
    }

    template <typename Owner, typename Value>
    TweenConfig Field(Value Owner::*field, Value end) {
        // The field's address is both the identity and the place that is read and written. It
        // stays valid because the tween holds a reference to its target.
        Value* place = &(_target->*field);
        _tween->AddTrack(
            place, end, [=] { return *place; }, [=](Value value) { *place = value; });
        return *this;
    }

    Target* _target;
    Tween* _tween;
};
