#pragma once

#include "game/ui/popups/Popup.h"

/// A popup of the newspapers, with buttons in the bottom corners of the screen that stay out of a shared picture.
class PaperPopup : public Popup {
public:
    void Show(float delay) override;
    void HandleBlockerTap() override { Dismiss(); }

protected:
    enum class Corner { Left, Right };

    /// Call these two after `Setup`.
    SimpleButton* AddCornerButton(std::string_view title, const SimpleButtonColor& color, Corner corner);
    /// Does nothing while sharing is switched off.
    void AddShareButton();

    virtual void Share(OneShot<> onComplete) const = 0;

private:
    void HandleShare();
    void HandleShareComplete();

    std::vector<Ref<SimpleButton>> _cornerButtons;
};
