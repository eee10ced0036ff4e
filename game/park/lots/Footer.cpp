/*
 * Draws the bar under a lot and gives subclasses the pieces to fill it: headings at one height and
 * a row of buttons at another. The constructor lays the background and hooks the bar to the frame
 * update, which passes on to HandleUpdate while the bar is on stage. The Add methods return what
 * they made, so that a subclass can keep it, change it or take it off again.
 */
#include "game/park/lots/Footer.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/core/Config.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

Footer::Footer() {
    Place<FSliceSprite>(this, {0.25f, -0.67f}, "UI/Footer/FooterBG", Config::WIDTH + 3, Config::FOOTER_HEIGHT, 16, 16,
                        16, 16);
    // A bar that was dropped earlier in this frame's update is still called.
    ListenForUpdate({this, [this] {
                         if (isOnStage())
                             HandleUpdate();
                     }});
}

MultiDualLabel* Footer::AddTitle(std::string_view lightText, std::string_view boldText) {
    auto* title = Place<MultiDualLabel>(this, {0, TITLE_Y});
    // With no light text, the heading holds the bold label alone.
    if (!lightText.empty())
        title->AddLabel(KJFonts::SMALL, lightText, Color::white, KJColors::TEXT_SHADOW_LIGHT);
    title->AddLabel(KJFonts::SMALL_BOLD, boldText, Color::white, KJColors::TEXT_SHADOW_LIGHT);
    title->spacing = 1;
    title->Align(0.5f);
    return title;
}

MultiDualLabel* Footer::AddBoldFirstTitle(std::string_view boldText, std::string_view lightText) {
    MultiDualLabel* title = AddTitle("", boldText);
    title->AddLabel(KJFonts::SMALL, lightText, Color::white, KJColors::TEXT_SHADOW_LIGHT);
    // AddTitle centred the line before this label was in it, so it is centred again at its new
    // width.
    title->Align(0.5f);
    return title;
}

SimpleButton* Footer::AddButton(std::string_view title, const SimpleButtonColor& color, float width, float x,
                                Callback<> onTap) {
    auto* button = Place<SimpleButton>(this, {x, BUTTON_Y}, title, width, BUTTON_HEIGHT, color, TapOn::Release);
    button->SignalTap.Connect(this, std::move(onTap));
    return button;
}
