#pragma once

#include "framework/scene/FContainer.h"

#include <string_view>

class MultiDualLabel;
class SimpleButton;
struct SimpleButtonColor;

/// The control bar under a lot, which comes and goes with it. Its origin is its centre.
class Footer : public FContainer {
public:
    Footer();

protected:
    static constexpr float TITLE_Y = 19;
    static constexpr float BUTTON_Y = -3;
    static constexpr float BUTTON_HEIGHT = 34;

    /// Runs once a frame while the bar is live.
    virtual void HandleUpdate() {}

    /// A centred heading that begins light and ends bold: `AddTitle("THE", " VIVAR OFFICE")`.
    MultiDualLabel* AddTitle(std::string_view lightText, std::string_view boldText);
    /// One that begins bold and ends light.
    MultiDualLabel* AddBoldFirstTitle(std::string_view boldText, std::string_view lightText);
    /// A button in the row under the heading. It fires on release, so that a drag can begin on it.
    SimpleButton* AddButton(std::string_view title, const SimpleButtonColor& color, float width, float x,
                            Callback<> onTap);
};
