// The steps that belong to a screen or a button. Those of the park are in TutorPark.cpp.

#include "game/events/tutorial/Tutor.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVRandom.h"
#include "framework/qv/QVStringExtensions.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/economy/Accountant.h"
#include "game/core/records/PlayerData.h"
#include "game/events/tutorial/TutorialStep.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

/// Lets the reward screen's own celebration be seen first.
constexpr float REWARD_STEP_DELAY = 0.3f;
// Used for the trophies after the first one, whose popup comes after REWARD_STEP_DELAY.
constexpr float TROPHY_POPUP_DELAY = 0.5f;

// The callback is bound to Core::instance and not to the screen that asked for it. Actions should
// therefore capture what outlives that screen, as the catalogue pointers here are expected to.
void After(float seconds, std::function<void()> action) {
    Vexlo::instance->StartDelayedCallback({Core::instance, std::move(action)}, seconds);
}

void StartPartyFor(const TrophyType* trophy) {
    // Turns minutes into clock ticks: a trophy worth 2 minutes gives 120 seconds' worth.
    Core::accountant->StartGroova(platform::WallClock::TICKS_PER_SECOND * 60 * trophy->groovaMinutes);
}

// Uses Show and not Try, because GiveTrophyGroova has already checked the flag. The text promises
// one minute, while the party itself runs for Bronze's groovaMinutes, so the two have to be kept
// in step.
void ShowFirstTrophy(const AnimalData* animal) {
    TutorialStep{"LevelUpTrophy",
                 {"You just got a\nfreedom trophy!",
                  "With every 10 animals you\nrelease, you will earn\na better trophy!",
                  "You can see your trophies\nin the trophy gardens.",
                  fmt::format("Your {} have\ndecided to throw you a\n1-minute groova party\nin appreciation!",
                              animal->titlePlural)}}
        .Show();
}

// Has no flag, so it comes with each graded trophy after the first. Here the party waits for
// "Ok!", unlike the first one.
void ShowTrophy(const AnimalData* animal, const TrophyType* trophy) {
    TutorialPopup::Say(
        {fmt::format("You got a {}\n{} trophy!", ToLower(trophy->title), ToLower(animal->title)),
         fmt::format("The {} have\ndecided to throw a\n{}-minute groova party\nin your {}!\n", animal->titlePlural,
                     trophy->groovaMinutes, QVRandom::GetRandomString({"honor", "honour"}))})
        ->OnOk([trophy] { StartPartyFor(trophy); });
}

void ShowLevelUp(const AnimalData* animal) {
    TutorialStep{"LevelUpAnimal",
                 {fmt::format("Your {} habitat\njust leveled up!", animal->title),
                  "Leveling up makes animals\nstay awake longer and\n earn coins faster!",
                  "A level up happens\nevery 5 animals!"}}
        .Show();
}

// Tops up an empty purse only: a player with 0 gets 1, and a player with 3 keeps 3.
void AffordFirstParty() {
    if (Core::playerData->glim == 0)
        Core::accountant->ModifyGlim(1, "Tutorial");
}

} // namespace

// Returns whether the popup was shown, which the park uses to stop after one step. A step that is
// done still runs its afterAction, so a caller that waits for it goes on in both cases, but its
// reward is not given again.
bool TutorialStep::Try() const {
    if (Tutor::IsDone(flag)) {
        afterAction();
        return false;
    }
    Show();
    return true;
}

// Shows the pages without looking at the flag, so callers that come here directly must decide for
// themselves whether the step is due.
void TutorialStep::Show() const {
    // The step is copied into the callback, because callers mostly build it as a temporary that is
    // gone long before the player taps.
    TutorialPopup::Say(pages)->OnOk([step = *this] {
        // Read before the flag is set, or the reward would never be given. If the same step is
        // shown twice before the first "Ok!", the second one finds it done and gives nothing.
        const bool wasDone = Tutor::IsDone(step.flag);
        Core::playerData->tutorialAccounts.Set(step.flag, 1);
        // The reward comes before the afterAction, so the action can already spend what was given.
        if (step.reward && !wasDone)
            step.reward();
        step.afterAction();
    });
}

// Fits flags that are 0 or 1. The "TimeRewind" account holds a count, so it would read as done
// after one rewind and not after two.
bool Tutor::IsDone(std::string_view flag) {
    return Core::playerData->tutorialAccounts.Get(flag) == 1;
}

// The same flag opens CanGiveTips, so finishing this step has an effect beyond the popup.
void Tutor::HandleExploreSectionStart() {
    TutorialStep{"FirstExplore",
                 {"Let's rescue animals!\n\nTap the squares\nto find them.",
                  "You need to find all\nof an animal's pieces\nto rescue it", "Each animal has\n a specific PATTERN!"}}
        .Try();
}

void Tutor::HandleBusSectionStart() {
    TutorialStep{"FirstBus",
                 {"Oh no! The animals have\ntaken over a party bus!\n",
                  "They're not very good\nat driving so they'll\nneed your help.",
                  "Keep the bus from\ncrashing for as\nlong as possible!"}}
        .Try();
}

// Until the first trophy step is confirmed, any trophy takes the first branch, even with a null
// type: the Bronze party starts at once and the popup follows. After that a null type does
// nothing, and a real one shows a popup whose "Ok!" starts the party.
void Tutor::GiveTrophyGroova(const AnimalData* animal, const TrophyType* trophyType) {
    if (!IsDone("LevelUpTrophy")) {
        After(REWARD_STEP_DELAY, [animal] { ShowFirstTrophy(animal); });
        StartPartyFor(&TrophyType::Bronze);
    } else if (trophyType) {
        After(TROPHY_POPUP_DELAY, [=] { ShowTrophy(animal, trophyType); });
    }
}

void Tutor::DoLevelUpAnimalTutorial(const AnimalData* animal) {
    // Checked here because ShowLevelUp shows its step without asking. The check is made now and
    // not when the delay ends.
    if (!IsDone("LevelUpAnimal"))
        After(REWARD_STEP_DELAY, [animal] { ShowLevelUp(animal); });
}

void Tutor::DoAnimalpediaTutorial(Callback<> afterAction) {
    TutorialStep{.flag = "Animalpedia",
                 .pages = {"These buttons will help\nyou remember the\nanimal patterns."},
                 .afterAction = std::move(afterAction)}
        .Try();
}

// On the first "Ok!" a player without glim is given 1 before the afterAction runs, so that action
// can count on a purse that is not empty.
void Tutor::DoGroovaTutorial(Callback<> afterAction) {
    TutorialStep{"Groovas",
                 {"Groovas are so much fun\nyour animals won't\nwant to sleep!",
                  "During a groova, your\nvivar earns DOUBLE the\nnormal amount.",
                  "When a groova ends, all\nyour animals will be\nFULLY AWAKE!"},
                 AffordFirstParty,
                 std::move(afterAction)}
        .Try();
}

void Tutor::DoNewspapersTutorial(Callback<> afterAction) {
    TutorialStep{.flag = "Newspapers",
                 .pages = {"Newspaper reviews will\ntell you how your vivar\nis doing, and what you\nshould work on."},
                 .afterAction = std::move(afterAction)}
        .Try();
}

void Tutor::DoFirstQuestListTutorial() {
    TutorialStep{"FirstQuestList",
                 {"This is the\nSpace reQuest list.",
                  "Go rescue the animals\nneeded for the reQuests\nand PREP them for space.",
                  "Come back here when\nyou've completed a\nreQuest to earn\nSPACE COINS!",
                  "Use space coins to do\nspecial rescues at\nthe LAUNCH PAD!"}}
        .Try();
}

// Skipped once the hat screen has been explained, since this step merely points the way there.
// With comingFromLostHat an extra page goes in front of the usual one.
void Tutor::DoFirstHatTutorial(bool comingFromLostHat) {
    if (IsDone("ManageHats"))
        return;
    TutorialStep step{"FirstHat",
                      {"You can manage your\nanimals' hats by tapping\nthe animal info button\nin the bottom left of\n"
                       "the habitat."}};
    if (comingFromLostHat)
        step.pages.emplace(step.pages.begin(), "One of your animals now\nhas a hat!");
    step.Try();
}

// Finishing this step also silences DoFirstHatTutorial.
void Tutor::DoManageHatsTutorial() {
    TutorialStep{"ManageHats",
                 {"This is where you\ncan manage your\nanimals' hats!",
                  "Drag a hat from the\nhat list to an animal,\nor vice versa.",
                  "You can also buy more\nhats for your animals\nusing the button in the\ntop right."}}
        .Try();
}

void Tutor::DoManageDecorTutorial() {
    TutorialStep{"ManageDecor",
                 {"This is where you\ncan manage your\nhabitat decor!",
                  "Drag an item from the\ndecor list to an item slot,\nor vice versa.",
                  "You can also buy more\nitems for your habitat\nusing the button in the\ntop right."}}
        .Try();
}

void Tutor::DoManageToysTutorial() {
    TutorialStep{"ManageToys",
                 {"Welcome to the\nBall Shop!",
                  "This is where you can buy\nballs for your animals\nand choose which ball\neach animal uses.",
                  "Select an animal\nin the top list, then\nuse the ball buttons\nto choose a ball."}}
        .Try();
}

// Clears the time rewind count along with the flags. Rewards can then be earned again, except the
// Santa hats, which have a mark of their own in the player data.
void Tutor::ResetAllTutorialProgress() {
    Core::playerData->tutorialAccounts.Clear();
}

// Sets the flags directly, so no reward is given and no afterAction runs. The list is kept by
// hand: a new step has to be added here or it will still appear.
void Tutor::SkipAllTutorials() {
    for (const char* flag :
         {"Intro",         "OneAnimal",      "FiveAnimal", "SecondRegion",       "CloudSync",   "FreeSantaHats",
          "SpaceUnlock",   "ToyShopUnlock",  "TenAsleep",  "AllDiamondComplete", "Balloon",     "LaunchpadLot",
          "FirstExplore",  "FirstBus",       "Groovas",    "FirstQuestList",     "Newspapers",  "Animalpedia",
          "LevelUpAnimal", "LevelUpTrophy",  "FirstHat",   "ManageHats",         "ManageDecor", "ManageToys",
          "TierUpgrade",   "GardenCardIntro"})
        Core::playerData->tutorialAccounts.Set(flag, 1);
}
