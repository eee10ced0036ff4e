#pragma once

#include "framework/core/Object.h"
#include "platform/phone/VideoAds.h"

/// Dancing animals in place of an advertisement. The settings say whether they are shown or only the answer is given.
class StandInVideo final : public Object, public platform::VideoAds {
public:
    bool isSupported() const override { return true; }
    void Initialize(std::string_view, bool) override {}
    bool IsReady(std::string_view placementId) const override;
    void Show(std::string_view placementId, Reply reply) override;
};
