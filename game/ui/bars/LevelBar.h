#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

#include <span>

class FSprite;

struct DashData {
    Color color;
};

/// A frame with room for 5, 10 or 25 coloured dashes. Its origin is the middle of its bottom edge.
class LevelBar final : public FContainer {
public:
    static constexpr float TOTAL_WIDTH = 100;
    /// Where the first dash starts within `barContainer`.
    static constexpr Vector2 DASH_OFFSET{1, 2};

    explicit LevelBar(int numDashes);

    /// Fills the frame from the left.
    void SetupDashes(std::span<const DashData> dashDatas);
    /// The place above each fifth of the bar, within `barContainer`.
    Vector2 GetLabelPos(int index) const;

    /// Hides the last dash until `ShowLastDash` grows it.
    void PrepForShow();
    void ShowLastDash(OneShot<> onComplete = {});

    const Ref<FContainer> barContainer;
    Ref<FSprite> borderSprite;
    std::vector<Ref<FSprite>> dashes;

private:
    float _dashWidth;
};
