#pragma once

#include "framework/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

/// Owns what `Core` publishes. The parts go in reverse order of their making, and their pointers return to null.
class CoreParts {
public:
    CoreParts() = default;
    CoreParts(const CoreParts&) = delete;
    CoreParts& operator=(const CoreParts&) = delete;
    ~CoreParts() { Clear(); }

    /// Makes a part and points `slot` at it: `_parts.Add(Core::popupManager, true)`.
    template <typename T, typename... Args>
    T* Add(T*& slot, Args&&... args) {
        if constexpr (std::derived_from<T, Object>)
            Keep(slot, Ref<T>(Make<T>(std::forward<Args>(args)...)));
        else
            Keep(slot, std::make_shared<T>(std::forward<Args>(args)...));
        return slot;
    }

    void Clear() {
        for (; !_releases.empty(); _releases.pop_back())
            _releases.back()();
    }

private:
    template <typename T, typename Owner>
    void Keep(T*& slot, Owner owner) {
        slot = owner.get();
        _releases.emplace_back([&slot, owner = std::move(owner)]() mutable {
            owner = nullptr;
            slot = nullptr;
        });
    }

    std::vector<std::function<void()>> _releases;
};
