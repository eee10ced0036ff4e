#pragma once

#include <stdexcept>
#include <utility>

namespace platform {

/// Base of something the machine offers. Constructing a service installs it and destroying it puts the previous one
/// back, so a program chooses its services by owning them, and a test overrides one by declaring a local.
template <typename T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!_current)
            throw std::logic_error("A platform service was used before it was installed");
        return static_cast<T&>(*_current);
    }

    static bool IsInstalled() { return _current != nullptr; }

protected:
    Service() : _previous(std::exchange(_current, this)) {}
    ~Service() { _current = _previous; }

private:
    static inline Service* _current = nullptr;
    Service* _previous;
};

} // namespace platform
