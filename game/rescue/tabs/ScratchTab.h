#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

#include <string_view>

class DualLabel;
class FButton;
class FSprite;
class RegionData;

/// A "wanted" sign that hangs from the top bar, with a dot for each piece there is to find.
class ScratchTab : public FContainer {
public:
    void Show(float delay);
    /// Slides away, then reports. Does nothing unless the tab is showing.
    void Close(float delay, OneShot<> onClosed);

    /// From `Show` to `Close`.
    bool isShowing() const { return _isShowing; }
    int liveDotCount() const { return _liveDotCount; }
    /// Lights the dots up to this many. None ever goes out.
    void LightDots(int count);

protected:
    /// Where the icon stands, and the two lines of text below it.
    static constexpr float ICON_Y = 25, TITLE_Y = 20.5f, SUBTITLE_Y = 13.5f;

    ScratchTab(const RegionData* region, int numDots, std::string_view title, Color titleColor, Color pipColor);

    virtual void HandlePress() = 0;
    void Glint();

    /// All that is visible. It slides, while the tab keeps its place in the strip.
    const Ref<FContainer> _innerContainer;
    Ref<DualLabel> _titleLabel;

private:
    void AddDots(int numDots, Color pipColor);
    void DoTapEffect();

    Ref<FButton> _background;
    std::vector<Ref<FSprite>> _pips;
    int _liveDotCount = 0;
    bool _isShowing = false;
};
