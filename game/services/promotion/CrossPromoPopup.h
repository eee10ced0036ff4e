#pragma once

#include "game/ui/popups/Popup.h"

class FSprite;

/// Recommends another game: perhaps an icon, a message and two answers, either of which closes the popup.
class CrossPromoPopup final : public Popup {
public:
    /// The icon may be null. The message is wrapped, and the sheet is as high as it has to be.
    CrossPromoPopup(FSprite* icon, std::string_view message, std::string_view yesText, std::string_view noText);

    void HandleBlockerTap() override { Dismiss(); }

    Ref<SimpleButton> okButton;

private:
    SimpleButton* AddAnswer(std::string_view title, const SimpleButtonColor& color, Vector2 position);
};
