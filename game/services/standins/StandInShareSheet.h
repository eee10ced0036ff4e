#pragma once

#include "framework/core/Object.h"
#include "platform/phone/ShareSheet.h"

/// Shows the picture, the message and where the file is, so that the player can pass it on.
class StandInShareSheet final : public Object, public platform::ShareSheet {
public:
    void Open(const Content& content) override;
};
