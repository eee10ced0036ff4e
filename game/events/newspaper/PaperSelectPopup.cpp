/*
 * Shows the newspaper list on a popup sheet that is made as tall as the list needs, with a close
 * button, and passes sharing on to the list.
 */
#include "game/events/newspaper/PaperSelectPopup.h"

#include "game/core/Config.h"
#include "game/events/newspaper/PaperList.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr float TITLE_ROOM = 24;
constexpr float BOTTOM_MARGIN = 7;

} // namespace

PaperSelectPopup::PaperSelectPopup() {
    needsCoinsLabel = true;
    const float sheetWidth = Config::POPUP_WIDTH + 10;
    // Made before Setup, because the list's height decides the height of the sheet.
    const Ref<PaperList> list = Make<PaperList>(sheetWidth, PaperList::Opens::InPlaceOfPopup);
    Setup(sheetWidth, TITLE_ROOM + list->height() + BOTTOM_MARGIN);
    AddTitle(PaperList::TITLE);
    contentContainer->AddChild(list);
    // The sheet's origin is its centre. A list of 200 gives a height of 231, so the list starts at
    // 91.5, which is 24 below the top edge.
    list->SetPosition(0, height / 2 - TITLE_ROOM);
    AddShareButton();
    AddCornerButton("Close", SimpleButtonColor::Orange, Corner::Left)->SignalTap.Connect(this, &Popup::Dismiss);
}

void PaperSelectPopup::Share(OneShot<> onComplete) const {
    PaperList::Share(std::move(onComplete));
}
