/*
 * Lays out a store row in two steps: the constructor places box, picture and count at the left,
 * and ShowButton adds the button.
 */
#include "game/collectibles/ShopRow.h"

#include "game/app/Core.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/Well.h"

ShopRow::ShopRow(float width, FNode* picture) : _width(width) {
    // Halfway, for the sake of white balls and black hats.
    constexpr Color BOX_TINT{0.75f, 0.72f, 0.86f};
    // A row 146 wide has its box centred at -50.
    auto* side = Place<FContainer>(this, {23 - width / 2, 0});
    PlaceWell(side, {0, 0.5f}, {34, HEIGHT - 3}, 0.6f, BOX_TINT);
    side->AddChild(picture);
    _countLabel = Place<CountLabel>(side, {0, -8});
}

SimpleButton* ShopRow::ShowButton(std::string_view title, const SimpleButtonColor& color) {
    RemoveChild(_button);
    // At that width the button is 100 wide.
    _button = Place<SimpleButton>(this, {18, 0}, title, _width - 46, HEIGHT, color, TapOn::Release);
    _button->effectManager = Core::popupEffectManager;
    return _button;
}
