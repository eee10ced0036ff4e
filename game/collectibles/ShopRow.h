#pragma once

#include "game/collectibles/CountLabel.h"
#include "game/ui/widgets/SimpleButton.h"

/// A row of a store: a box with the item and its count, and beside it one wide button. Its origin is its centre.
class ShopRow : public FContainer {
public:
    static constexpr float HEIGHT = 30;
    static constexpr float POP_DURATION = 0.3f;

protected:
    /// The picture keeps its position, which counts from the middle of the box.
    ShopRow(float width, FNode* picture);

    /// Makes the button, in place of any earlier one.
    SimpleButton* ShowButton(std::string_view title, const SimpleButtonColor& color);

    const float _width;
    Ref<CountLabel> _countLabel;

private:
    Ref<SimpleButton> _button;
};
