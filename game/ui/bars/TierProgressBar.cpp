/*
 * Shows the size of the park, a bar towards the next tier and a line on what is missing.
 * Everything is worked out once, in the constructor, from the tier manager and the animal count.
 * At the largest tier the line names a remaining goal instead.
 */
#include "game/ui/bars/TierProgressBar.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FWipeSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/VivarData.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"

namespace {

/// What is left to do in a park of the largest size.
const char* GetFinalStatus() {
    const VivarData& park = *Core::vivarData;
    // The first question that applies decides: until all time travel is complete, neither the
    // diamonds nor a full park changes the text.
    if (!Core::animalPedia->IsAllTimeTravelComplete())
        return park.GetIsTimeMachineReadyForRewind() ? "[REWIND TIME!]" : "[KEEP GOING!]";
    if (park.CheckAllStandardDiamondsComplete())
        return "[MAXED OUT!]";
    return park.GetIsVivarFull() ? "[GET TROPHIES!]" : "[KEEP GOING!]";
}

} // namespace

TierProgressBar::TierProgressBar() {
    constexpr Vector2 BAR_POSITION{0, -2};
    constexpr Vector2 STATUS_POSITION{0, -10.5f};
    const Tier* tier = Core::tierManager->currentTier;
    const Tier* maxTier = Core::tierManager->maxTier;

    auto* title = Place<MultiDualLabel>(this, {0, 7.5f});
    title->AddLabel(KJFonts::SMALL, "VIVAR SIZE:  ");
    title->AddLabel(KJFonts::SMALL_BOLD, ToUpper(tier->name) + " VIVAR");
    title->Align(0.5f);

    Place<FSprite>(this, BAR_POSITION, "UI/Stats/TierProgressBar_BG");
    _progressBar = Place<FWipeSprite>(this, BAR_POSITION, "UI/Stats/TierProgressBar_Bar");
    _progressBar->SetColor(tier->color);

    // Returns before a next tier is asked for, and leaves the wipe of the bar as it was created.
    if (tier->index >= maxTier->index) {
        Place<DualLabel>(this, STATUS_POSITION, KJFonts::SMALL_BOLD, GetFinalStatus(), maxTier->color)->SetAlpha(0.75f);
        return;
    }
    const int goal = Core::tierManager->GetNextTier(tier)->numAnimals;
    // The count may already be past the goal; zero keeps the text sensible and the progress at 1
    // or below.
    const int remaining = std::max(0, goal - Core::vivarData->GetVivarAnimalCount());
    const std::string status =
        KJUtils::Commafy(remaining) + (remaining == 1 ? " ANIMAL" : " ANIMALS") + " UNTIL UPGRADE";
    Place<DualLabel>(this, STATUS_POSITION, KJFonts::SMALL, status)->SetAlpha(0.75f);
    // The bar covers this tier's stretch alone. From 50 to 100 animals, 80 leave 20 to go, and (50
    // - 20) / 50 fills 0.6. The next tier must need more animals than this one, as the span
    // divides.
    const int span = goal - tier->numAnimals;
    UpdatePercent(static_cast<float>(span - remaining) / static_cast<float>(span));
}

void TierProgressBar::UpdatePercent(float progress) {
    // Progress from 0 to 1 becomes a wipe from 0.02 to 0.97; 0.6 gives 0.59.
    _progressBar->SetWipeLeftAmount(0.02f + 0.95f * progress);
}
