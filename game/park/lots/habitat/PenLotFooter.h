#pragma once

#include "game/core/records/PenData.h"
#include "game/park/lots/Footer.h"

class DualLabel;
class FSprite;
class PenGauges;
struct FAtlasElement;

/// The control bar under a habitat and under its construction site: the pen's state, and the buttons that describe,
/// wake and hurry it. The count and the level are those of the moment it was built.
class PenLotFooter final : public Footer {
public:
    explicit PenLotFooter(PenData* pen);

private:
    void AddInfoButton();
    void AddHeading();
    void MakeWakeButtons();
    void MakeHurryButton();

    void HandleUpdate() override;
    void UpdateMode();
    void UpdateButtons();
    void ShowAnimal(FAtlasElement* element);
    void PopUpWakeButtons();
    /// Adds or removes a part that only some modes have.
    void Include(FNode* part, bool isIncluded);

    void HandleWakeTap();
    void HandleHurryTap();

    Ref<PenData> _pen;
    PenMode _penMode = PenMode::None;

    Ref<FSprite> _animalSprite;
    Ref<FSprite> _animalShadow;
    Ref<DualLabel> _modeLabel;
    Ref<PenGauges> _gauges;
    Ref<SimpleButton> _wakeButton;
    /// Floats over the pen itself.
    Ref<SimpleButton> _wakePenButton;
    Ref<FSprite> _wakeSprite;
    Ref<SimpleButton> _hurryButton;
};
