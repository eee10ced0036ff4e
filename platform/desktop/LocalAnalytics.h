#pragma once

#include "platform/desktop/Analytics.h"
#include "platform/host/BackgroundWork.h"

#include <memory>
#include <mutex>

namespace platform {

class Files;

/// Stands in for an analytics service: the latest events are kept in a file, one a line, and never leave the machine.
class LocalAnalytics final : public Analytics, private BackgroundWork {
public:
    static constexpr std::string_view FILE_NAME = "analytics.log";
    static constexpr std::size_t MAX_BYTES = 64 * 1024;

    explicit LocalAnalytics(Files& files);

    std::string_view serviceName() const override { return "Stand-in"; }
    /// Answers with the address in the settings.
    void LookUpPrivacyPage(PageReply reply) override { _lookups.push_back(std::move(reply)); }

private:
    void Record(const Event& event) override;
    void DeliverReplies() override;
    void Flush() override;
    void HandlePause() override { _isPaused = true; }
    void HandleResume() override { _isPaused = false; }

    /// The latest lines, which the files' writer copies on its own thread when it comes to the log.
    struct Lines {
        std::mutex mutex;
        std::string text;
    };

    Files& _files;
    std::shared_ptr<Lines> _log = std::make_shared<Lines>();
    std::vector<PageReply> _lookups;
    bool _hasChanged = false;
    bool _isPaused = false;
    int _framesUnwritten = 0;
};

} // namespace platform
