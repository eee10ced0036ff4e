#pragma once

#include "game/ui/sections/Section.h"

class Blocker;

/// Shows exactly one section, and replaces it behind a fade. It begins with the park.
class SectionManager final : public FContainer {
public:
    SectionManager();

    /// Asking for the section that is showing only hands it the data, and calls off a switch under way.
    void ShowSection(SectionType sectionType, SectionData sectionData = {}, float transitionDuration = 0.3f);
    /// Builds a section anew at short notice, even the one that is showing.
    void ForceShowSection(SectionType sectionType);
    /// Asks whether to return to the park. Tells whether there was a mini-game to leave.
    bool AskToLeaveMiniGame() const;
    void CollectAllTipsInCurrentSection() { _currentSection->CollectAllTips(); }

    Section* currentSection() const { return _currentSection; }
    SectionType currentSectionType() const {
        return _currentSection ? _currentSection->sectionType : SectionType::None;
    }

private:
    void SwitchSection();

    Ref<Section> _currentSection;
    Ref<Blocker> _blocker;
    /// `None` unless a switch is pending.
    SectionType _nextSectionType = SectionType::Vivar;
    SectionData _nextSectionData;
};
