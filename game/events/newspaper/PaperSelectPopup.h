#pragma once

#include "game/events/newspaper/PaperPopup.h"

/// The list of newspapers as a popup. No screen opens it at present.
class PaperSelectPopup final : public PaperPopup {
public:
    PaperSelectPopup();

private:
    void Share(OneShot<> onComplete) const override;
};
