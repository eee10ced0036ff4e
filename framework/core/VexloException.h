#pragma once

#include <stdexcept>

/// A programming fault found by the framework, such as a missing element or malformed atlas data.
class VexloException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    VexloException() : std::runtime_error("") {}
};

/// The use of an operation or a format that the framework has retired.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
