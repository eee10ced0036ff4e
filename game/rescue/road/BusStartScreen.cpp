/*
 * Pops up the logo and then asks for input. OfferChoice is optional, ShowReady replaces any
 * buttons with the finger, and FadeOut removes the screen.
 */
#include "game/rescue/road/BusStartScreen.h"

#include "framework/buttons/FButton.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

BusStartScreen::BusStartScreen()
    : _logo(Place<FSprite>(this, {0, 39}, "Bus/funky_bus_logo_rainbow")),
      _playButtonContainer(Place<FContainer>(this, {0, -30})) {
    SetScale(0);
    Tweens::To(this, 0.5f).scaleXY(1).backOut().delay(0.3f);
}

void BusStartScreen::OfferChoice(const Callback<void(bool)>& onChosen) {
    for (const bool isFunky : {false, true}) {
        auto* button = Place<FButton>(_playButtonContainer, {isFunky ? 34.0f : -34.0f, 0},
                                      isFunky ? "Bus/play_button_funky" : "Bus/play_button_normal");
        button->SetColors(Color::white, {0.8f, 0.8f, 0.8f});
        // Captures by value, because the button can be released long after onChosen's reference
        // has ended.
        button->SignalRelease.Connect(this, [=] { onChosen(isFunky); });
    }
}

void BusStartScreen::ShowReady(bool isFunky) {
    // The logo starts out as the rainbow one, so just the normal bus needs a swap.
    if (!isFunky)
        _logo->SetElementByName("Bus/funky_bus_logo");
    _playButtonContainer->RemoveFromContainer();

    auto* finger = Place<FSprite>(this, {0, -20}, "Bus/finger");
    ListenForUpdate(
        {finger, [finger] { finger->SetScale(0.98f + 0.04f * std::sin(14 * platform::FrameClock::Get().time())); }});
}

void BusStartScreen::FadeOut() {
    // Stops the finger's pulse before the fade.
    RemoveListenForUpdate();
    Tweens::To(this, 0.5f).alpha(0).removeWhenComplete();
}
