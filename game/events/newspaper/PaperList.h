#pragma once

#include "framework/scene/FContainer.h"

class Popup;
class RegionData;

/// A row for each region's paper, with its grade as it was when the list was made. It hangs from its origin.
class PaperList final : public FContainer {
public:
    /// What a tap on a row does with the popup that it leads to.
    enum class Opens { AbovePanel, InPlaceOfPopup };

    static constexpr const char* TITLE = "Read a Review!";

    PaperList(float sheetWidth, Opens opens);

    float height() const;
    /// Offers a picture of the screen, with a word about the grades.
    static void Share(OneShot<> onComplete = nullptr);

private:
    void AddRow(const RegionData* region, float rowWidth);
    void ShowNoReviewYet(const RegionData* region);
    void Open(Popup* popup) const;
    /// Neighbours share an edge.
    float rowStep() const { return _rowHeight - 1; }

    Opens _opens;
    float _rowHeight;
};
