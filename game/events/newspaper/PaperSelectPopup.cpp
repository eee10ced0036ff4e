#include "game/events/newspaper/PaperSelectPopup.h"

#include "game/core/Config.h"
#include "game/events/newspaper/PaperList.h"
#include "game/ui/widgets/Placing.h"

PaperSelectPopup::PaperSelectPopup() {
    needsCoinsLabel = true;
    Setup(Config::POPUP_WIDTH + 10, 214);
    AddTitle(PaperList::TITLE);
    Place<PaperList>(contentContainer, {0, height / 2 - 24}, width, PaperList::Opens::InPlaceOfPopup);
    AddShareButton();
    AddCornerButton("Close", SimpleButtonColor::Orange, Corner::Left)->SignalTap.Connect(this, &Popup::Dismiss);
}

void PaperSelectPopup::Share(OneShot<> onComplete) const {
    PaperList::Share(std::move(onComplete));
}
