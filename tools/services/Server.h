#pragma once

#include "tools/services/Request.h"

#include <functional>

namespace services {

/// Serves HTTP on the loopback address until the process ends. Port 0 picks a free one, and `onListening` is told the
/// address. `answer` gets one request at a time, and gives the reply's body or nothing for "not found".
void Serve(int port, const std::function<void(const std::string& address)>& onListening,
           const std::function<std::optional<std::string>(const Request&)>& answer);

} // namespace services
