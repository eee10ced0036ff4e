#pragma once

#include "game/ui/widgets/SimpleButton.h"

class PopupBorderBox;

/// One line of text in a well that can be tapped. A text too long for it is shortened with "...".
class TextField final : public FContainer {
public:
    enum class Keep { Start, End };

    TextField(Vector2 size, DualLabel* label, Keep keep);

    void SetText(std::string_view text);

    const Ref<SimpleButton> button;
    const Ref<PopupBorderBox> well;
    const Ref<DualLabel> label;

private:
    float _room;
    Keep _keep;
};
