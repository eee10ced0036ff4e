/*
 * Closes the descriptor it holds on destruction; any negative number means none, and a move leaves
 * -1 behind.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(long number = -1) : _number(static_cast<int>(number)) {}
    Descriptor(Descriptor&& other) noexcept : _number(other.Release()) {}
    // Taken by value, so after the swap the parameter's destructor closes the old number.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (_number >= 0)
            ::close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int number() const { return _number; }
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

} // namespace platform
