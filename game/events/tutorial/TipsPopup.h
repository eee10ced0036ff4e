#pragma once

#include "game/ui/popups/Popup.h"

/// A hint or an animal fact.
struct TipData {
    const char* title;
    /// Null for the tip that makes up a sum.
    const char* message;

    std::string GetMessage() const;
};

/// Goes round the tips. Its place is kept in the key-value store alone, so it survives a restart but not a reset.
struct TipManager {
    static const TipData& GetNextTip();
};

/// Shows the next tip.
class TipsPopup final : public Popup {
public:
    TipsPopup();

    void HandleBlockerTap() override { Dismiss(); }
};
