#pragma once

#include "framework/scene/FContainer.h"

#include <variant>

class RegionData;
class VivarSection;

enum class SectionType { None, Vivar, Explore, Bus };

/// Tells the park which lot to open at.
struct VivarSectionCommand {
    /// Asked once the new park has put its lots in order.
    int (*startIndexFunc)(const VivarSection& park);
};

/// What a section is built from: perhaps a command for the park, the region for a trip, nothing for the road game.
using SectionData = std::variant<std::monostate, VivarSectionCommand, RegionData*>;

/// One of the game's three places: the park, a rescue trip or the road game.
class Section : public FContainer {
public:
    explicit Section(SectionType sectionType) : sectionType(sectionType) {}

    /// The section was asked for again while it is showing.
    virtual void UpdateWithData(const SectionData&) {}
    /// It has become fully visible.
    virtual void Start() {}
    /// It is about to fade out.
    virtual void PrepareToClose() {}
    virtual void CollectAllTips() {}
    /// It is hidden, and about to be replaced.
    virtual void Destroy() {}

    const SectionType sectionType;
};
