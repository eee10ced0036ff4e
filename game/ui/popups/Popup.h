#pragma once

#include "framework/scene/FContainer.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/SimpleButton.h"

#include <string>

class FSliceButton;
class FSliceSprite;
class PopupManager;

/// A modal sheet. A kind's constructor calls `Setup` and then lays its content out around the centre.
/// A popup is shown once: closing it disconnects its buttons for good.
class Popup : public FContainer {
public:
    Popup();

    /// Builds the sheet, in place of any earlier one.
    virtual void Setup(float sheetWidth, float sheetHeight);
    virtual void Show(float delay);
    /// The pop-out. To close a popup, call `Dismiss`.
    virtual void Close();
    virtual void OnCloseComplete();
    /// A tap beside the popup, or the back key. The base ignores it.
    virtual void HandleBlockerTap() {}
    /// Called just before `Close`. The base sees to it that no button in the popup fires again, not even for a
    /// finger that is already down. An override calls it.
    virtual void Disable();

    /// Closes this popup if it is open and drops it if it is queued. It never touches another one.
    void Dismiss();
    /// From the moment its layer lets go of it, while the pop-out still plays.
    bool isClosed() const { return _isClosed; }

    Popup* SetNeedsLabels(bool needsCoins, bool needsGlim);

    /// A darker frame around a block of content.
    FSliceSprite* AddBorderBox(float x, float y, float boxWidth, float boxHeight);
    /// A centred text in the popups' brown.
    DualLabel* AddText(std::string_view fontName, std::string_view text, Vector2 position);
    /// The bold text at the top of the sheet.
    DualLabel* AddTitle(std::string_view title);
    /// A button that fires on release and flashes above the popup layers.
    SimpleButton* AddButton(std::string_view title, Vector2 size, const SimpleButtonColor& color, Vector2 position);

    Ref<FSliceButton> bg;
    const Ref<FContainer> contentContainer;
    float width = 0;
    float height = 0;
    /// The layer that was asked to show the popup.
    PopupManager* manager = nullptr;
    std::string popupBGElementName = "UI/PopupBG";

    // The readouts that the layer shows above its dimming.
    bool needsCoinsLabel = false;
    bool needsGlimLabel = false;
    bool needsSpaceCoinsLabel = false;
    /// Counts while the popup is open on the top layer.
    bool shouldPlayStoreMusic = true;
    /// The back key reaches a popup once.
    bool hasTappedBack = false;
    /// For a popup that would act on the park it was made for: it is dismissed when that park is replaced.
    bool belongsToPark = false;

private:
    friend class PopupManager;

    bool _isClosed = false;
};
