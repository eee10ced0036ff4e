#pragma once

#include "platform/Service.h"

#include <functional>
#include <string_view>

namespace platform {

/// Videos that the player chooses to watch for a reward.
class VideoAds : public Service<VideoAds> {
public:
    enum class Result { Failed, Skipped, Finished };
    using Reply = std::function<void(Result)>;

    virtual ~VideoAds() = default;

    virtual bool isSupported() const = 0;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    /// Replies once, in a later frame.
    virtual void Show(std::string_view placementId, Reply reply) = 0;
};

} // namespace platform
