#pragma once

#include "framework/scene/FContainer.h"

class FWipeSprite;

/// The park's size, and how far it is from the next. It shows the moment at which it was made.
class TierProgressBar final : public FContainer {
public:
    TierProgressBar();

    void UpdatePercent(float progress);

private:
    Ref<FWipeSprite> _progressBar;
};
