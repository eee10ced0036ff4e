#pragma once

#include "framework/scene/FContainer.h"

/// A small tile in a `PlotScroller`. Its origin is its centre.
class Plot : public FContainer {
public:
    static constexpr float WIDTH = 29;
    static constexpr float HEIGHT = 40;
    static constexpr float HALF_WIDTH = 14;

    explicit Plot(int index, const char* highlightName = "Minimap/PlotHighlight")
        : index(index), _highlightName(highlightName) {}

    /// Lights it up under a finger.
    void ShowHighlight();
    void HideHighlight();
    /// Brings what it shows up to date. Its scroller calls it twice a second.
    virtual void Update() {}

    /// What it stands for: a lot, or a place in a list.
    const int index;

private:
    const char* _highlightName;
    Ref<FNode> _highlight;
};
