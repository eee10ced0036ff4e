#include "game/services/standins/StandInPopup.h"

#include "framework/core/Vexlo.h"
#include "game/core/Config.h"
#include "game/ui/widgets/Blocker.h"

StandInPopup::StandInPopup(std::string_view title, std::string_view note, float sheetHeight) {
    popupBGElementName = "UI/Misc/StandInBG";
    Setup(Config::POPUP_WIDTH, sheetHeight);
    AddTitle("Stand-in " + std::string(title));
    AddText(KJFonts::SMALL, note, {0, height / 2 - 25})->SetAlpha(0.75f);
}

void StandInPopup::HandleBlockerTap() {
    // Raises the button's own signal, so its answer is given too. At least one answer must have
    // been added.
    _wayOut->SignalTap.Raise(_wayOut);
}

void StandInPopup::AddAnswer(std::string_view title, const SimpleButtonColor& color, float x, OneShot<> answer) {
    _wayOut = AddButton(title, {62, 30}, color, {x, 22 - height / 2});
    _wayOut->SignalTap.Connect(this, [this, answer = std::move(answer)] { Finish(answer); });
}

void StandInPopup::Finish(const OneShot<>& answer) {
    // A second tap while the popup is closing must not give a second answer.
    if (isClosed())
        return;
    Dismiss();
    if (answer)
        Vexlo::instance->StartDelayedCallback(answer, Blocker::FADE_DURATION);
}
