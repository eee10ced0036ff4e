#pragma once

#include "game/ui/popups/Popup.h"

class RegionData;

/// Says what a rewind unlocks, keeps and resets, and starts one after asking once more.
class TimeRewindPopup final : public Popup {
public:
    /// Of the warnings that a rewind will unlock nothing.
    static constexpr Color NOTHING_LEFT_COLOR = QVColor::GetColorFromHex(0xDD0000);

    /// The region is null once every timeless animal is unlocked.
    explicit TimeRewindPopup(const RegionData* nextTimelessRegion);

    void HandleBlockerTap() override { Dismiss(); }

private:
    /// A text in a box's grid of two columns and three rows.
    struct Line {
        std::string text;
        float column, row;
        bool hasLight = true;
    };

    void AddHeading();
    void AddUnlockSection();
    void AddSection(std::string_view caption, std::uint32_t captionColor, std::string_view lightName, float boxY,
                    std::initializer_list<Line> lines);
    void AskForConfirmation();

    const RegionData* _nextTimelessRegion;
};
