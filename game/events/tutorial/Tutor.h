#pragma once

#include "framework/core/Callback.h"
#include "game/events/tutorial/TimeRewindScript.h"

#include <string_view>

class AnimalData;
struct TrophyType;

/// Has the keeper explain each thing once. A step is done when its flag in `PlayerData::tutorialAccounts` is 1, and
/// only "Ok!" sets that, so a step that was interrupted comes again. Calling a step that is done does nothing.
class Tutor {
public:
    /// Shows the first of the park's steps that is due.
    static void HandleVivarSectionStart();
    /// The park has come to rest on another lot.
    static void HandleActiveLotChange();
    static void HandleExploreSectionStart();
    static void HandleBusSectionStart();

    /// Celebrates a trophy with a party. The first one ever needs no grade.
    static void GiveTrophyGroova(const AnimalData* animal, const TrophyType* trophyType);
    static void DoLevelUpAnimalTutorial(const AnimalData* animal);

    // The action follows "Ok!", or runs at once when the step is done.
    static void DoAnimalpediaTutorial(Callback<> afterAction);
    static void DoGroovaTutorial(Callback<> afterAction);
    static void DoNewspapersTutorial(Callback<> afterAction);

    static void DoFirstQuestListTutorial();
    static void DoFirstHatTutorial(bool comingFromLostHat);
    static void DoManageHatsTutorial();
    static void DoManageDecorTutorial();
    static void DoManageToysTutorial();

    static bool CanGiveTips() { return IsDone("FirstExplore"); }
    static bool CanGiveGlim() { return IsDone("FiveAnimal"); }
    static bool CanShowMoreAttemptsPopup() { return IsDone("FiveAnimal"); }
    static bool HasDoneFirstExploreTutorial() { return IsDone("FirstExplore"); }
    static bool HasDoneFirstQuestListTutorial() { return IsDone("FirstQuestList"); }
    static bool HasDoneGroovaTutorial() { return IsDone("Groovas"); }
    /// Whether the keeper waits in the park with a word about the animals rescued so far.
    static bool ShouldBlinkBackToVivar();
    static bool IsDone(std::string_view flag);

    // For developers.
    static void ResetAllTutorialProgress();
    /// All but the steps about time travel.
    static void SkipAllTutorials();

    const TimeRewindScript timeRewindScript;
};
