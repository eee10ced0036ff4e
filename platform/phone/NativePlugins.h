#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A phone's native side. A desktop installs none.
class NativePlugins : public Service<NativePlugins> {
public:
    using Argument = std::variant<std::string, std::int32_t, std::int64_t>;

    virtual ~NativePlugins() = default;

    /// Calls a static method of a native class with the host's current activity, followed by the arguments.
    virtual void CallStatic(std::string_view className, std::string_view method, std::vector<Argument> arguments) = 0;
    virtual std::string appVersion() const = 0;
};

} // namespace platform
