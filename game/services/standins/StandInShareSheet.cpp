/*
 * Reports what is to be shared to the event log, then shows it in a popup: the picture, the
 * message and the path of the file. Nothing leaves the machine, and closing the popup gives the
 * caller no answer.
 */
#include "game/services/standins/StandInShareSheet.h"

#include "framework/sprites/FSprite.h"
#include "game/services/standins/StandInPopup.h"
#include "game/services/standins/StandIns.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/PictureFile.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/WrapWords.h"
#include "platform/host/EventLog.h"

namespace {

constexpr float TEXT_WIDTH = 128;
constexpr float PICTURE_HEIGHT = 128;

class SharePopup final : public StandInPopup {
public:
    explicit SharePopup(const platform::ShareSheet::Content& content)
        : StandInPopup("Share Sheet", "Nothing is sent anywhere.", 280) {
        AddPicture(content.filePath);
        // The text starts below a full-height picture slot even if the picture is smaller or could
        // not be loaded, so the layout stays the same.
        const float below = top() - PICTURE_HEIGHT - 4;
        WrapWords(AddText(KJFonts::MEDIUM, content.text, {0, below - 18}), TEXT_WIDTH);
        AddText(KJFonts::SMALL_BOLD, "The picture is saved as", {0, below - 39});
        constexpr std::size_t PATH_LINES = 4;
        DualLabel* path = AddText(KJFonts::SMALL, content.filePath, {0, below - 48});
        WrapPath(path, TEXT_WIDTH, PATH_LINES);
        // Hung from its top edge, so that a path of several lines grows downwards and not up into
        // the caption.
        path->SetAnchor(0.5f, 1);
        AddAnswer("Close", SimpleButtonColor::Orange, 0);
    }

private:
    void AddPicture(const std::string& filePath) {
        FSprite* picture = LoadPictureFile("SharedPicture", filePath);
        if (!picture)
            return;
        // The smaller ratio wins, so both sides fit: 256 wide by 512 high gives min(0.25, 0.5) =
        // 0.25.
        picture->SetScale(std::min(PICTURE_HEIGHT / picture->height(), TEXT_WIDTH / picture->width()));
        picture->SetY(top() - 2 - PICTURE_HEIGHT / 2);
        Place<FSprite>(contentContainer, picture->GetPosition(), "Box")
            ->SetSize(picture->width() + 4, picture->height() + 4);
        contentContainer->AddChild(picture);
    }
};

} // namespace

void StandInShareSheet::Open(const Content& content) {
    platform::EventLog::Report("share", {{"path", content.filePath}, {"message", content.text}});
    // An earlier sheet's picture has just been overwritten.
    StandIns::layer->CloseThenShowPopup(Make<SharePopup>(content));
}
