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

/// Breaks a path wherever a line is full. Of a very long one, the end is kept.
std::string BreakPath(std::string_view path) {
    constexpr std::size_t MAX_LINES = 4;
    DualLabel* ruler = Make<DualLabel>(KJFonts::SMALL, "");
    std::vector<std::string> lines(1);
    while (!path.empty()) {
        const char* start = path.data();
        TakeCodePoint(path);
        const std::string letter(start, path.data());
        ruler->SetText(lines.back() + letter);
        if (ruler->textWidth() > TEXT_WIDTH)
            lines.emplace_back();
        lines.back() += letter;
    }
    if (lines.size() > MAX_LINES) {
        lines.erase(lines.begin(), lines.end() - MAX_LINES);
        lines.front() = "...";
    }
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); i++)
        text += "\n" + lines[i];
    return text;
}

class SharePopup final : public StandInPopup {
public:
    explicit SharePopup(const platform::ShareSheet::Content& content)
        : StandInPopup("Share Sheet", "Nothing is sent anywhere.", 280) {
        AddPicture(content.filePath);
        const float below = top() - PICTURE_HEIGHT - 4;
        WrapWords(AddText(KJFonts::MEDIUM, content.text, {0, below - 18}), TEXT_WIDTH);
        AddText(KJFonts::SMALL_BOLD, "The picture is saved as", {0, below - 39});
        AddText(KJFonts::SMALL, BreakPath(content.filePath), {0, below - 48})->SetAnchor(0.5f, 1);
        AddAnswer("Close", SimpleButtonColor::Orange, 0);
    }

private:
    void AddPicture(const std::string& filePath) {
        FSprite* picture = LoadPictureFile("SharedPicture", filePath);
        if (!picture)
            return;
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
