/*
 * Polls the number of sleeping animals on each update and rebuilds the caption only when that
 * number differs from the one last shown.
 */
#include "game/rescue/SleepingPensLabel.h"

#include "game/app/Core.h"
#include "game/core/economy/Accountant.h"
#include "game/ui/widgets/PlateLabel.h"
#include "game/ui/widgets/SimpleButton.h"

#include <fmt/format.h>

SleepingPensLabel::SleepingPensLabel(SimpleButton* returnButton, Lines lines)
    : _label(AddNew<PlateLabel>(KJFonts::SMALL, "", Color{1, 0.9f, 0.9f}, KJColors::TEXT_SHADOW_LIGHT)),
      _returnButton(returnButton),
      _lines(lines) {
    _label->Blink({1, 0.7f, 0.7f});
    ListenForUpdate({this, &SleepingPensLabel::HandleUpdate});
}

void SleepingPensLabel::HandleUpdate() {
    const int count = Core::accountant->GetSleepingAnimalCount();
    // The stored count starts at 0, so while no animal sleeps the first update returns here and
    // leaves the button's blinking alone.
    if (std::exchange(_shownCount, count) == count)
        return;
    const char gap = _lines == Lines::Two ? '\n' : ' ';
    _label->SetCaption(count > 0 ? fmt::format("{} ANIMAL{}{}ASLEEP", count, count == 1 ? "" : "S", gap) : "");
    _returnButton->SetShouldBlink(true);
}
