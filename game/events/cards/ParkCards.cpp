/*
 * Defines for the park's cards when two count as the same, how long they apply and where a tap
 * leads. DoAction returns true for a card that is used up; only the sleeping card returns false
 * and stays. What the cards depend on lives in the pen, the accountant, the tier manager and the
 * player's data, so IsValid reads it afresh each time.
 */
#include "game/events/cards/ParkCards.h"

#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/app/KJUtilsScreens.h"
#include "game/catalogue/RegionData.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/records/PenData.h"
#include "game/core/records/PlayerData.h"
#include "game/events/tutorial/TutorialPopup.h"
#include "game/park/VivarSection.h"
#include "game/ui/popups/AlertPopup.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/GlimPrice.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

/// Whether the other card is of the same kind, and about the same thing.
template <typename Kind, typename Subject>
bool SharesSubject(const Kind* card, const Card* other, Subject Kind::*subject) {
    // The cast gives null for a card of another kind, which is then never equal. The member
    // pointer names what to compare, such as newTier, where only the very same tier object
    // matches.
    const auto* twin = dynamic_cast<const Kind*>(other);
    return twin && twin->*subject == card->*subject;
}

constexpr int WAKE_UP_PRICE = 1;

void BuyWakeUpParty() {
    // The offer opens without a look at the balance, so it is checked here, when the player
    // agrees. With 0 glim nothing is charged and no party starts.
    if (Core::playerData->glim < WAKE_UP_PRICE) {
        KJUtils::ShowNeedsGlim();
        return;
    }
    Core::accountant->ModifyGlim(-WAKE_UP_PRICE, "BuyGroova_WakeSmall");
    // One minute, as the offer's text promises; the two must change together.
    Core::accountant->StartGroova(60 * platform::WallClock::TICKS_PER_SECOND);
    Core::playerData->IncreaseXP(5);
}

} // namespace

AnimalAsleepCard::AnimalAsleepCard(PenData* penData) : Card(CardType::Sleep, "UI/Cards/Card_Sleep"), penData(penData) {}

bool AnimalAsleepCard::CheckEqual(const Card* other) const {
    return SharesSubject(this, other, &AnimalAsleepCard::penData);
}

bool AnimalAsleepCard::IsValid() const {
    return penData->penMode() == PenMode::Sleeping;
}

bool AnimalAsleepCard::DoAction() {
    if (VivarSection* park = VivarSection::instance)
        park->GoToNearestSleepingPen();
    // The pen reached may not be this card's own, so the tap settles nothing. The card goes when
    // IsValid finds its pen awake.
    return false;
}

bool GroovaWakeCard::IsValid() const {
    // This query also changes state: a groova that is already running clears the flag, so the card
    // does not come back when the party ends unless something sets the flag again.
    if (Core::accountant->IsGroova())
        Core::accountant->shouldShowGroovaNotification = false;
    return Core::accountant->shouldShowGroovaNotification;
}

bool GroovaWakeCard::DoAction() {
    // Cleared by the tap and not by the purchase, so answering "Nope" settles the matter too.
    Core::accountant->shouldShowGroovaNotification = false;
    auto* offer = Core::popupManager->Show<AlertPopup>(
        "Wake up all animals?", "Would you like to start a\n1-minute groova to wake up\nall your animals at once?",
        110.0f, CanCancel::Yes);
    offer->belongsToPark = true;
    offer->cancelButton->mainLabel->SetText("Nope");

    SimpleButton* buy = offer->okButton;
    buy->SetColor(SimpleButtonColor::Cyan);
    buy->mainLabel->SetText("Paaarty!");
    // The label and the charge in BuyWakeUpParty use the same constant, so they cannot drift
    // apart.
    buy->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, GlimPrice(WAKE_UP_PRICE)), 5, -3);
    buy->GuardByProtectedMode();
    offer->OnOk(&BuyWakeUpParty);
    return true;
}

bool TierCard::CheckEqual(const Card* other) const {
    return SharesSubject(this, other, &TierCard::newTier);
}

bool TierCard::IsValid() const {
    // Once the park moves on to another tier, the card for the earlier one lapses untapped.
    return Core::tierManager->currentTier == newTier;
}

bool TierCard::DoAction() {
    Core::playerData->tutorialAccounts.Set("TierUpgrade", newTier->index);
    FXPlayer::GotTierUpgrade();
    TutorialPopup::Pages pages{
        fmt::format("Whoa, your vivar is now\n{} {} VIVAR!", newTier->article, ToUpper(newTier->name))};
    // A tier without a region suggests freeing animals, and one whose region is still locked names
    // the aircraft to buy. If the region is already unlocked, the first page stands alone.
    if (!newTier->region)
        pages.emplace_back("Go free some animals\nto build up your gardens!");
    else if (!newTier->region->HasBeenUnlocked())
        pages.push_back(
            fmt::format("That means you can buy\nthe {} at\nthe AIRCRAFT HANGAR!", newTier->region->aircraft.title));
    TutorialPopup::Say(std::move(pages));
    return true;
}

bool GardenTrophyCard::CheckEqual(const Card* other) const {
    return SharesSubject(this, other, &GardenTrophyCard::region);
}

bool GardenTrophyCard::DoAction() {
    FXPlayer::GotTrophyGarden();
    Ledger& flags = Core::playerData->tutorialAccounts;
    // The first trophy card ever tapped explains where the gardens are; later ones just name the
    // region.
    if (flags.Get("GardenCardIntro") != 0) {
        TutorialPopup::Say({fmt::format("You just unlocked the\n{} garden!\n\nAwesome!", region->title)});
    } else {
        flags.Set("GardenCardIntro", 1);
        TutorialPopup::Say({"You maxed out an animal,\nso now you have a\nFREEDOM GARDEN!",
                            "You can find the gardens\nbetween the helipad\nand the office."});
    }
    return true;
}

BuildCard::BuildCard(PenData* penData) : Card(CardType::Build, "UI/Cards/Card_Build"), penData(penData) {}

bool BuildCard::CheckEqual(const Card* other) const {
    return SharesSubject(this, other, &BuildCard::penData);
}

bool BuildCard::DoAction() {
    if (VivarSection* park = VivarSection::instance)
        park->GoToPen(penData);
    return true;
}
