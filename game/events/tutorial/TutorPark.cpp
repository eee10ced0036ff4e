// The steps that come when the park opens, or when it comes to rest on a lot.

#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/Config.h"
#include "game/core/KJUtils.h"
#include "game/core/economy/Accountant.h"
#include "game/core/economy/TierManager.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/StatsData.h"
#include "game/core/records/VivarData.h"
#include "game/events/tutorial/Tutor.h"
#include "game/events/tutorial/TutorialStep.h"
#include "game/park/VivarSection.h"
#include "game/park/crowd/Tipper.h"
#include "game/services/sync/QYSync.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

#include <chrono>

namespace {

using platform::WallClock;

bool HasAnimals(int count) {
    return Core::vivarData->GetVivarAnimalCount() >= count;
}

// The tier after the starting one. at() throws if fewer than two tiers are defined.
const Tier& SecondTier() {
    return Core::tierManager->tiers.at(1);
}

bool IsTimeMachineInSight() {
    return Core::vivarData->GetNumRegionsReadyForRewind() >= 1;
}

bool IsDecember() {
    using namespace std::chrono;
    // Local time, so the month changes at the player's own midnight. The whole division drops
    // fractions of a second.
    const seconds sinceEpoch{(WallClock::Get().localTicks() - WallClock::UNIX_EPOCH_TICKS) /
                             WallClock::TICKS_PER_SECOND};
    // Cuts the time down to its day and reads the month: 28857600 seconds is 1 December 1970, and
    // one second less is still November.
    return year_month_day(floor<days>(sys_seconds(sinceEpoch))).month() == December;
}

// Each of the Do... functions tells whether its step was due.

bool DoIntroTutorial() {
    return TutorialStep{"Intro",
                        {"Hi, I'm Vov.\n\nWelcome to YOUR vivar!",
                         "I'll help you learn how to\nrun things around here!",
                         "Swipe left and right\nto explore your vivar!"}}
        .Try();
}

// Compares counts instead of using a flag, because this greeting comes back after each rewind.
// With 3 rewinds made and 2 recorded it is shown, and "Ok!" records 3.
bool DoTimeRewindTutorial() {
    const auto& scripts = Core::tutor->timeRewindScript.scripts;
    const int numRewinds = Core::statsData->numTimeRewinds;
    const RegionData* region = Core::animalPedia->GetNewestTimelessRegionUnlocked();
    // There are twelve scripts, so a thirteenth rewind brings no greeting. The region is tested
    // for null before its slug is read, and the slug is looked up before at(), which would throw
    // on a missing one.
    if (Core::playerData->tutorialAccounts.Get("TimeRewind") >= numRewinds || numRewinds > std::ssize(scripts) ||
        !region || !scripts.contains(region->slug))
        return false;
    TutorialPopup::Say(scripts.at(region->slug))->OnOk([] {
        Core::playerData->tutorialAccounts.Set("TimeRewind", Core::statsData->numTimeRewinds);
    });
    return true;
}

bool DoOneAnimalTutorial() {
    const TutorialStep step{"OneAnimal",
                            {"Animals in your vivar earn\nyou COINS. More animals\nmean more coins!",
                             "Over time, animals will\nfall asleep. WAKE them\nup to keep earning."}};
    // The condition stands before Try, here and in the steps below, so that the popup cannot
    // appear before it is met.
    return HasAnimals(1) && step.Try();
}

bool DoFiveAnimalTutorial() {
    const TutorialStep step{"FiveAnimal",
                            {"Now that you know what\nyou're doing, here are\n some GROOVAGLIM!",
                             "You can use GROOVAGLIM to\nextend rescues and make\nhabitats build faster!"},
                            [] {
                                // Show has set the flag by the time this runs, so CanGiveGlim is
                                // already true when the tip weights are worked out again.
                                Core::accountant->ModifyGlim(Config::TUTORIAL_DEFAULT_GLIM, "Tutorial");
                                Core::tipper->RecalculateTipWeights();
                            }};
    return HasAnimals(5) && step.Try();
}

// The last pages depend on whether the second tier's region is unlocked: three pages if it is,
// four if it still has to be bought. The coins are the same in both cases.
bool DoSecondRegionTutorial() {
    const Tier& tier = SecondTier();
    TutorialStep step{"SecondRegion",
                      {fmt::format("Great work, you now\nhave {} animals!", Core::vivarData->GetVivarAnimalCount()),
                       fmt::format("Your vivar has grown\ninto a {} Vivar!", tier.name)},
                      [] { Core::accountant->ModifyCoins(Config::TUTORIAL_OUTBACK_COINS, ""); }};
    if (tier.region->HasBeenUnlocked()) {
        step.pages.emplace_back("Here are some coins\nto help you keep\nbuilding your vivar!");
    } else {
        // Added to the page that names the new tier, so it must come before the next pages are
        // appended. The aircraft is named in the text and not taken from the tier, so a change of
        // tiers needs a change here.
        step.pages.back() += "\nThe OutHopper is\nnow available!";
        step.pages.emplace_back("Here are enough coins to\ngo buy the OutHopper.");
        step.pages.emplace_back("You can find it at\nthe AIRCRAFT HANGAR.\n\nHave fun!");
    }
    return HasAnimals(tier.numAnimals) && step.Try();
}

bool DoCloudSyncTutorial() {
    if (!HasAnimals(SecondTier().numAnimals))
        return false;
    // A player who is already registered needs no invitation. The flag is set quietly, Try then
    // returns false, and the steps after this one get their turn.
    if (QYSync::playerRegistered())
        Core::playerData->tutorialAccounts.Set("CloudSync", 1);
    return TutorialStep{"CloudSync",
                        {"Did you know you can\nenable Cloud Saves and\nBackups in the Options\nmenu?",
                         "Activate Cloud sync in\nMenu > Options > Cloud.",
                         "Cloud sync is cross-\nplatform, so you can\naccess your vivar on any\nof your devices!"}}
        .Try();
}

void AwardSantaHats() {
    const HatData* hat = Core::hatter->FindHatForName("SantaHat");
    if (!hat)
        return;
    Core::playerData->hatSet.ModifyHatCount(hat, 6);
    // Kept apart from the tutorial flag, so clearing the tutorial progress does not hand out the
    // hats a second time.
    Core::playerData->hasReceivedSantaHats = true;
    // Needed for the quiet path, where no popup sets the flag.
    Core::playerData->tutorialAccounts.Set("FreeSantaHats", 1);
}

// Waits until the second region step is confirmed, and so comes on a later opening of the park.
bool DoFreeSantaHatsTutorial() {
    if (Core::playerData->hasReceivedSantaHats || !Tutor::IsDone("SecondRegion") || Tutor::IsDone("FreeSantaHats"))
        return false;
    const TutorialStep step{
        "FreeSantaHats",
        {"To help get visitors\ninto the holiday spirit\nyou could put Santa\nhats on some animals.",
         "I've stocked a few\nSanta hats in your\ninventory.", "Happy Holidays!"},
        AwardSantaHats,
        [] { Tutor::DoFirstHatTutorial(false); }};
    // In December the hats are the popup's reward and come with "Ok!", followed by the hint on
    // managing hats. In other months they go into the inventory without a word. Both ways return
    // true, which ends the round of steps for this opening.
    if (IsDecember())
        step.Show();
    else
        AwardSantaHats();
    return true;
}

bool DoSpaceUnlockTutorial() {
    const TutorialStep step{"SpaceUnlock",
                            {"Wow! Your vivar is now\nbig enough to support\na LAUNCH PAD for\nspace ships!",
                             "You can find it to\nthe left of the Helipad."}};
    return Core::questManager->canQuest && step.Try();
}

bool DoToyShopUnlockTutorial() {
    const TutorialStep step{"ToyShopUnlock",
                            {"A Ball Shop has opened\nat your vivar entrance!",
                             "You can go there to\nbuy balls for your\nanimals to play with!"}};
    return Core::playerData->areToysUnlocked && step.Try();
}

// The name in the text follows canQuest, because the space lots change what stands beside the new
// one.
bool DoTimeMachineUnlockTutorial() {
    const TutorialStep step{"TimeMachineUnlock",
                            {fmt::format("Wow! Something exciting\nis happening to the\nleft of the {}.",
                                         Core::questManager->canQuest ? "Space Pen" : "Helipad"),
                             "You should go check\nit out!"}};
    return IsTimeMachineInSight() && step.Try();
}

bool DoTenSleepingTutorial() {
    const TutorialStep step{"TenAsleep",
                            {"Wow, a lot of your\nanimals are asleep!",
                             "1-MINUTE GROOVAS are a\ngreat way to wake all\nyour animals at once!",
                             "You can start a groova\nfrom the VIVAR ENTRANCE."}};
    // Counts the animals asleep at this moment, so the step may be due on one opening and no
    // longer on the next.
    return Core::accountant->GetSleepingAnimalCount() >= 10 && step.Try();
}

bool DoAllDiamondCompleteTutorial() {
    const TutorialStep step{"AllDiamondComplete",
                            {"Wow!\n\nYou got every single\ndiamond trophy!",
                             "You are truly a great\nGroova Vivarkeeper!",
                             "Your animals would like\nto throw a 1 hour groova\nparty to celebrate!",
                             Core::animalPedia->IsAllTimeTravelComplete()
                                 ? "Thanks for playing\nGroova Vivar!!"
                                 : "Have you thought about\nusing the Time Machine\nto rewind time?"},
                            [] { Core::accountant->StartGroova(60 * 60 * WallClock::TICKS_PER_SECOND); }};
    // Both sets of diamonds must be complete, the standard ones and the space ones. The party
    // starts on "Ok!" and, being a reward, is not repeated once the flag is set.
    return Core::vivarData->CheckAllStandardDiamondsComplete() && Core::vivarData->CheckAllSpaceDiamondsComplete() &&
           step.Try();
}

// Tests no condition of its own: HandleActiveLotChange calls it at the helipad. The coins arrive
// on "Ok!", and the amount on the last page comes from the same constant.
bool DoBalloonTutorial() {
    return TutorialStep{
        "Balloon",
        {"It's time to go\nrescue some animals.", "But first you've\ngot to find them...",
         "You'll need to buy a\nHOT AIR BALLOON at the\nAIRCRAFT HANGAR.",
         fmt::format("Here are {} coins,\nnow go get some animals!", KJUtils::Commafy(Config::TUTORIAL_BALLOON_COINS))},
        [] { Core::accountant->ModifyCoins(Config::TUTORIAL_BALLOON_COINS, ""); }}
        .Try();
}

bool DoLaunchpadLotTutorial() {
    return TutorialStep{"LaunchpadLot",
                        {"This is the LAUNCH PAD!",
                         "From here you can launch\nspecial space rescues\nusing SPACE COINS!",
                         "Earn Space Coins by\ncompleting SPACE\nREQUESTS to the left\nof the Launch Pad."}}
        .Try();
}

bool DoTimeMachineLotTutorial() {
    return TutorialStep{
        "TimeMachineLot",
        {"This is the TIME MACHINE!",
         "When completed, you'll\nbe able to rewind time\nto reset your vivar and\nunlock a new animal!",
         "Timeless Animals earn\nmore coins and stay\nawake longer than\nother animals.",
         "Tap the MORE INFO button\nbelow for more details."}}
        .Try();
}

} // namespace

void Tutor::HandleVivarSectionStart() {
    // The order is the priority. The first step that returns true ends the round, so at most one
    // popup opens at a time and the others wait for the next opening. A new step belongs after
    // those it builds on, as the Santa hats come after the second region.
    for (const auto step :
         {DoIntroTutorial, DoTimeRewindTutorial, DoOneAnimalTutorial, DoFiveAnimalTutorial, DoSecondRegionTutorial,
          DoCloudSyncTutorial, DoFreeSantaHatsTutorial, DoSpaceUnlockTutorial, DoToyShopUnlockTutorial,
          DoTimeMachineUnlockTutorial, DoTenSleepingTutorial, DoAllDiamondCompleteTutorial}) {
        if (step())
            return;
    }
}

void Tutor::HandleActiveLotChange() {
    const VivarSection* park = VivarSection::instance;
    // There may be no park at the moment, and then there is no lot to explain.
    if (!park)
        return;
    const int index = park->activeLotIndex();
    // The launch pad and the time machine are explained once they are within reach, while the
    // helipad has no such condition. Returning to a lot whose step is done shows nothing.
    if (index == park->helipadIndex)
        DoBalloonTutorial();
    else if (index == park->launchPadIndex && Core::questManager->canQuest)
        DoLaunchpadLotTutorial();
    else if (index == park->timeMachineIndex && IsTimeMachineInSight())
        DoTimeMachineLotTutorial();
}

// Repeats the conditions of the one animal, five animal and second region steps, so a changed
// threshold there must be changed here too. With 5 animals, the first step done and the second
// not, the result is true.
bool Tutor::ShouldBlinkBackToVivar() {
    return (HasAnimals(1) && !IsDone("OneAnimal")) || (HasAnimals(5) && !IsDone("FiveAnimal")) ||
           (HasAnimals(SecondTier().numAnimals) && !IsDone("SecondRegion"));
}
