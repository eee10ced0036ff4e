#pragma once

#include "tools/services/Folder.h"
#include "tools/services/Request.h"

namespace services {

/// The content server and the report script. The feeds are files of the folder, read at each request.
class ContentHost {
public:
    /// Puts a sample of each feed in the folder, unless it has one.
    explicit ContentHost(Folder& folder);

    /// Nothing for a request that is not this host's.
    std::optional<std::string> Answer(const Request& request) const;

private:
    Folder& _folder;
};

} // namespace services
