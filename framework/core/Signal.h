#pragma once

#include "framework/core/Callback.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

/// An ordered list of callbacks. A raise calls those who were connected when it began, whatever they connect or
/// disconnect meanwhile, and allocates nothing.
template <typename... Args>
class Signal {
public:
    using Slot = Callback<void(Args...)>;

    void Connect(Slot slot) {
        if (_entries.size() == _entries.capacity())
            Sweep();
        _entries.push_back({std::move(slot)});
    }

    template <typename Receiver, typename Function>
    void Connect(const Receiver& receiver, Function function) {
        Connect(Slot(receiver, std::move(function)));
    }

    /// Removes the most recently connected callback that equals `slot`, if there is one.
    void Disconnect(const Slot& slot) {
        for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
            if (entry->lastRaise == CONNECTED && entry->slot == slot) {
                entry->lastRaise = _raiseCount;
                return;
            }
        }
    }

    template <typename Receiver, typename Function>
    void Disconnect(const Receiver& receiver, Function function) {
        Disconnect(Slot(receiver, std::move(function)));
    }

    void DisconnectAll() {
        for (Entry& entry : _entries)
            entry.lastRaise = std::min(entry.lastRaise, _raiseCount);
        Sweep();
    }

    void Raise(Args... args) {
        const std::uint64_t raise = ++_raiseCount;
        {
            const RaiseScope scope(_raisesUnderWay);
            for (std::size_t i = 0, count = _entries.size(); i < count; i++) {
                if (raise <= _entries[i].lastRaise)
                    _entries[i].slot(args...);
            }
        }
        Sweep();
    }

    bool isEmpty() const { return std::ranges::all_of(_entries, &Entry::IsGone); }

private:
    static constexpr std::uint64_t CONNECTED = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        bool IsGone() const { return lastRaise != CONNECTED || !slot; }

        Slot slot;
        /// The number of the last raise that began before the entry was disconnected.
        std::uint64_t lastRaise = CONNECTED;
    };

    struct RaiseScope {
        explicit RaiseScope(int& depth) : depth(++depth) {}
        ~RaiseScope() { depth--; }
        int& depth;
    };

    void Sweep() {
        if (_raisesUnderWay == 0)
            std::erase_if(_entries, [](const Entry& entry) { return entry.IsGone(); });
    }

    std::vector<Entry> _entries;
    std::uint64_t _raiseCount = 0;
    int _raisesUnderWay = 0;
};
