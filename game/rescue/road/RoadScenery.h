#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

class FRepeatMeshSprite;

/// The grass, both carriageways and their markings, around the middle of the live road.
class RoadScenery final : public FContainer {
public:
    /// The guardrail goes among the live traffic, to be sorted with it.
    explicit RoadScenery(FContainer* liveContainer);

    void Scroll(float distance);

private:
    void AddSurfaces();
    void AddMarkings();
    FRepeatMeshSprite* AddStrip(std::string_view elementName, float y, float height);
    void AddLine(float y, Color color);
    void AddDottedLine(float y);

    std::vector<Ref<FRepeatMeshSprite>> _strips;
};
