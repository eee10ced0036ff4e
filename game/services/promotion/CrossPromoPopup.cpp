/*
 * Stacks the icon, the message and the buttons downwards from zero, with `top` as the running
 * edge. The height is known only when all is placed, so the content is then moved up by half of it
 * to centre it on the sheet.
 */
#include "game/services/promotion/CrossPromoPopup.h"

#include "framework/sprites/FSprite.h"
#include "game/core/Config.h"
#include "game/ui/widgets/WrapWords.h"

namespace {

constexpr Vector2 BUTTON_SIZE{62, 30};

} // namespace

CrossPromoPopup::CrossPromoPopup(FSprite* icon, std::string_view message, std::string_view yesText,
                                 std::string_view noText) {
    float top = -10;
    if (icon) {
        contentContainer->AddChild(icon);
        icon->SetAnchorY(1);
        icon->SetPosition(0, top);
        top -= icon->height() + 8;
    }

    DualLabel* label = AddText(KJFonts::MEDIUM, message, {0, top});
    label->SetAnchor(0.5f, 1);
    WrapWords(label, Config::POPUP_WIDTH - 20);
    top -= label->textHeight() + 10;

    // At a width of 160 this is (160 - 124) / 6 + 29 = 35, which puts the buttons 8 apart.
    const float offset = (Config::POPUP_WIDTH - 2 * BUTTON_SIZE.x) / 6 + 29;
    okButton = AddAnswer(yesText, SimpleButtonColor::Green, {offset, top - 15});
    AddAnswer(noText, SimpleButtonColor::Red, {-offset, top - 15});

    // The buttons end 30 below `top`, so 7 remain beneath them. With `top` at -100 the sheet is
    // 137 high and everything rises by 68.5.
    const float sheetHeight = 37 - top;
    for (FNode* node : contentContainer->children())
        node->SetY(node->y() + sheetHeight / 2);
    Setup(Config::POPUP_WIDTH, sheetHeight);
}

SimpleButton* CrossPromoPopup::AddAnswer(std::string_view title, const SimpleButtonColor& color, Vector2 position) {
    SimpleButton* button = AddButton(title, BUTTON_SIZE, color, position);
    button->SignalTap.Connect(this, &Popup::Dismiss);
    return button;
}
