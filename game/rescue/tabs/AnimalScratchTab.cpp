/*
 * Shows one wanted animal, with its rarity and the player's count taking turns under the title.
 * The constructor builds the labels before it listens for updates, since the update writes to
 * them. Each frame runs the glint timer and the wiggle, while the texts are looked up afresh only
 * now and then. A press leads through the tutorial to the pattern popup.
 */
#include "game/rescue/tabs/AnimalScratchTab.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/records/PenData.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/rescue/board/AnimalPatternPopup.h"
#include "game/rescue/board/TokenAnimal.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/FadeSequenceContainer.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

constexpr int FRAMES_PER_REFRESH = 30;

// An animal without a pen counts as 0. Once the pen is full its count can't tell the player
// anything new, so the number freed takes its place.
std::string DescribeCount(const AnimalData* animal) {
    const PenData* pen = Core::vivarData->GetPenForAnimal(animal);
    const int count = pen ? pen->count : 0;
    return count >= Config::MAX_ANIMALS_PER_PEN ? "YOU FREED " + std::to_string(animal->GetFreedCount())
                                                : "YOU HAVE " + std::to_string(count);
}

} // namespace

AnimalScratchTab::AnimalScratchTab(AnimalData* animal)
    : ScratchTab(animal->region, animal->tokenPattern.count, ToUpper(animal->GetAnimalTitle()),
                 animal->region->theme.lightTextColor, animal->rarity->lightColor),
      animal(animal),
      _tokenAnimal(Place<TokenAnimal>(_innerContainer, {0, ICON_Y}, animal, 0.0f)),
      _timeUntilGlint(QVRandom::Range(10.0f, 20.0f)),
      _shouldCheckForMystery(animal->IsMystery()) {
    AddSubtitles();
    ListenForUpdate({this, &AnimalScratchTab::HandleUpdate});
}

void AnimalScratchTab::AddSubtitles() {
    constexpr float SHOW_DURATION = 3;
    const auto makeLabel = [this](std::string_view text) {
        return Make<DualLabel>(KJFonts::TINY, text, animal->rarity->lightColor, KJColors::TEXT_SHADOW_LIGHT);
    };
    // The fader owns its nodes' alpha, so the fainter label gets a node of its own.
    auto* countHolder = Make<FContainer>();
    countHolder->AddChild(_countLabel = makeLabel(DescribeCount(animal)));
    _countLabel->SetAlpha(0.8f);

    auto* fader = Place<FadeSequenceContainer>(_innerContainer, {0.5f, SUBTITLE_Y});
    fader->AddFadingNode(makeLabel(ToUpper(animal->rarity->name)), SHOW_DURATION);
    fader->AddFadingNode(countHolder, SHOW_DURATION);
    fader->Start();
}

void AnimalScratchTab::HandleUpdate() {
    const platform::FrameClock& clock = platform::FrameClock::Get();
    // The timer stands still while the tab isn't showing, because the subtraction is skipped then.
    if (isShowing() && (_timeUntilGlint -= clock.deltaTime()) <= 0) {
        _timeUntilGlint = QVRandom::Range(15.0f, 25.0f);
        Glint();
    }
    if (liveDotCount() > 0)
        _tokenAnimal->shouldWiggle = true;
    // What follows runs on every 30th frame, so a change in the pen or the mystery can take that
    // long to show. Per-frame work has to stay above this return.
    if (clock.frameCount() % FRAMES_PER_REFRESH != 0)
        return;
    _countLabel->SetText(DescribeCount(animal));
    // The flag starts out true only for a mystery animal and drops here, so the title is replaced
    // once at most.
    if (_shouldCheckForMystery && !animal->IsMystery()) {
        _shouldCheckForMystery = false;
        _titleLabel->SetText(animal->GetAnimalTitle());
    }
}

void AnimalScratchTab::HandlePress() {
    // The tab may be gone by the time that the keeper has finished.
    Tutor::DoAnimalpediaTutorial(
        {Core::popupManager, [animal = animal] { Core::popupManager->Show<AnimalPatternPopup>(animal); }});
}
