/*
 * Keeps the labels in order but places them only in Align, which has to be called again after a
 * change of text, scale or labels.
 */
#include "game/ui/widgets/MultiDualLabel.h"

DualLabel* MultiDualLabel::AddLabel(DualLabel* label) {
    _labels.emplace_back(label);
    label->SetAnchor(0, 0.5f);
    AddChild(label);
    return label;
}

DualLabel* MultiDualLabel::RemoveLabel(DualLabel* label) {
    label->RemoveFromContainer();
    std::erase(_labels, label);
    return label;
}

void MultiDualLabel::Align(float anchorX) {
    // Starting at -spacing cancels the gap after the last label. Widths of 30 and 20 with a
    // spacing of 4 total 54, and centred they start at -27 and 7.
    float total = -spacing;
    for (const DualLabel* label : _labels)
        total += label->textWidth() * label->scaleX() + spacing;

    float x = -total * anchorX;
    for (DualLabel* label : _labels) {
        label->SetX(x);
        x += label->textWidth() * label->scaleX() + spacing;
    }
}

float MultiDualLabel::textWidth() const {
    float total = -spacing;
    for (const DualLabel* label : _labels)
        total += label->textWidth() + spacing;
    return total;
}
