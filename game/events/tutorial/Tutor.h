#pragma once

#include <string_view>

/// Knows how far the player has come through the tutorials.
class Tutor {
public:
    static bool CanGiveTips() { return IsDone("FirstExplore"); }
    static bool CanGiveGlim() { return IsDone("FiveAnimal"); }
    static bool CanShowMoreAttemptsPopup() { return IsDone("FiveAnimal"); }
    static bool HasDoneFirstExploreTutorial() { return IsDone("FirstExplore"); }
    static bool HasDoneFirstQuestListTutorial() { return IsDone("FirstQuestList"); }
    static bool HasDoneGroovaTutorial() { return IsDone("Groovas"); }

    static bool IsDone(std::string_view flag);
};
