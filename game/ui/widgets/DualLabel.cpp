/*
 * Draws a text twice, with the shadow label added first so that it lies behind. Text and anchor
 * have to be changed through this class to keep the two labels alike. Sizes are read from the main
 * label alone.
 */
#include "game/ui/widgets/DualLabel.h"

#include "framework/text/FLabel.h"
#include "platform/FrameClock.h"

DualLabel::DualLabel(std::string_view fontName, std::string_view text, Color mainColor, Color shadowColor)
    : shadowLabel(AddNew<FLabel>(fontName, text)), mainLabel(AddNew<FLabel>(fontName, text)) {
    shadowLabel->SetY(-1);
    shadowLabel->SetColor(shadowColor);
    mainLabel->SetColor(mainColor);
}

const std::string& DualLabel::text() const {
    return mainLabel->text();
}

void DualLabel::SetText(std::string_view text) {
    shadowLabel->SetText(text);
    mainLabel->SetText(text);
}

float DualLabel::textWidth() const {
    return mainLabel->textRect().width;
}

float DualLabel::textHeight() const {
    return mainLabel->textRect().height;
}

void DualLabel::SetAnchor(float anchorX, float anchorY) {
    shadowLabel->SetAnchor(anchorX, anchorY);
    mainLabel->SetAnchor(anchorX, anchorY);
}

void DualLabel::Blink(Color blinkColor, float blinkRate) {
    // The normal colour is the one at the time of the call. Each update writes the colour again,
    // so a later SetColor on mainLabel does not last. The phase comes from the shared clock, which
    // keeps labels of the same rate in step: at 0.3, the first 0.15 seconds are normal and the
    // rest blink.
    ListenForUpdate({this, [=, this, normalColor = mainLabel->color()] {
                         const float phase = std::fmod(platform::FrameClock::Get().time(), blinkRate);
                         mainLabel->SetColor(phase < blinkRate / 2 ? normalColor : blinkColor);
                     }});
}
