#pragma once

#include "framework/sprites/FSprite.h"
#include "game/ui/widgets/SimpleButton.h"

/// Shows a product's price and starts its purchase.
class BuyButton final : public SimpleButton {
public:
    /// A picture of "UI/Store/", on the left half of the button.
    struct Icon {
        std::string_view name;
        float y = 0;
    };

    static constexpr Vector2 SIZE{126, 33};
    /// From little to much.
    static constexpr Icon GLIM_ICONS[] = {
        {"TinyGlimstack", -2}, {"SmallGlimstack", -2}, {"LargeGlimstack", 0}, {"HugeGlimstack", 0}};

    /// The id is without its prefix, and the icon may have no name.
    BuyButton(std::string_view productId, std::string_view title, const SimpleButtonColor& color, Icon icon);
};

/// A flashing sticker on a button's right edge.
class StoreBadge final : public FSprite {
public:
    /// Each puts a badge into the button's container.
    static StoreBadge* ShowSale(SimpleButton* button);
    static StoreBadge* ShowDeal(SimpleButton* button);

    StoreBadge(const SimpleButton& button, std::string_view elementName, float glow, float speed);
};
