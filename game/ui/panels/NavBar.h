#pragma once

#include "framework/scene/FContainer.h"

class SimpleButton;
struct SimpleButtonColor;

/// The bar at the bottom of the screen. Its two buttons follow the open panel, and a tap between them toggles the
/// store. Its origin is the middle of its bottom edge.
class NavBar final : public FContainer {
public:
    NavBar();

    /// Puts the right buttons in the two slots.
    void UpdateStatus();

    SimpleButton* mapButton() const { return _mapButton; }

private:
    enum class Slot { Left, Right };

    void AddBar();
    void AddWell(Slot slot);
    static SimpleButton* MakeButton(std::string_view title, const SimpleButtonColor& color, Slot slot,
                                    Callback<> onTap);
    static Vector2 PositionOf(Slot slot);
    void Choose(SimpleButton* chosen, std::initializer_list<SimpleButton*> candidates);

    void HandleBarTap();

    Ref<SimpleButton> _mapButton, _mapCloseButton, _shareButton;
    Ref<SimpleButton> _menuButton, _backButton, _closeButton;
};
