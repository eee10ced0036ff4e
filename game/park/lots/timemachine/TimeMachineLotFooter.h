#pragma once

#include "game/park/lots/Footer.h"

struct RewindProgress;

/// Shows how many regions are ready for a rewind and, once enough are, offers it.
class TimeMachineLotFooter final : public Footer {
public:
    TimeMachineLotFooter();

    /// Explains the machine and then, if there is more to say, the timeless animals.
    static void ShowMoreInfoPopup();

private:
    void AddHeading(bool isReady);
    void AddRewindButton();
    void AddProgress(const RewindProgress& progress);
    SimpleButton* AddTallButton(std::string_view title, float width, float x, Callback<> onTap);
};
