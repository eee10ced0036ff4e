#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

/// Lets the player pass a file on to someone. It does not say what became of it.
class ShareSheet : public Service<ShareSheet> {
public:
    struct Content {
        std::string subject;
        std::string title;
        std::string text;
        std::string filePath;
        std::string fileType;
    };

    virtual ~ShareSheet() = default;

    virtual void Open(const Content& content) = 0;
};

} // namespace platform
