#pragma once

#include "framework/core/Callback.h"

#include <vector>

/// Wraps callbacks for places that would keep their receiver alive, such as tween completions and delayed calls.
class QVWeak {
public:
    /// The wrapper does nothing once the receiver has gone. Adding an equal callback again gives an equal wrapper.
    OneShot<> Add(const Callback<>& callback);
    /// Undoes one `Add` and returns its wrapper, for unsubscribing it. Empty for an unknown callback.
    OneShot<> Remove(const Callback<>& callback);
    /// Forgets the callbacks whose receiver has gone.
    void CleanUp();

    std::size_t count() const { return _links.size(); }

private:
    struct Link final : Object {
        explicit Link(Callback<> callback) : callback(std::move(callback)) {}
        void Call() { callback(); }

        Callback<> callback;
        int additions = 0;
    };

    Link* Find(const Callback<>& callback) const;

    std::vector<Ref<Link>> _links;
};
