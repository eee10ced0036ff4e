/*
 * Shows one region's review as a newspaper page with a quote that suits the given grade. The
 * constructor sets up the sheet first, then adds the title, the page and the buttons.
 * SetWrappedText fits the quote to the page by measuring it in the very label that will show it.
 */
#include "game/events/newspaper/PaperReviewPopup.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "game/catalogue/RegionData.h"
#include "game/core/Config.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/newspaper/Paperboy.h"
#include "game/services/sharing/SharingManager.h"
#include "game/ui/widgets/Placing.h"

namespace {

constexpr Color INK{0.3f, 0.3f, 0.3f};
constexpr Color INK_SHADOW{0, 0, 0, 0.05f};

/// Breaks a line before each word that would make it too wide. The text's own line breaks stay.
void SetWrappedText(DualLabel* label, std::string_view text, float widest) {
    std::string wrapped;
    for (const std::string_view paragraph : Split(text, '\n')) {
        std::string line;
        for (const std::string_view word : Split(paragraph, ' ')) {
            // The first word of a line is never measured, so a word wider than the limit stays
            // whole on a line of its own.
            if (!line.empty()) {
                label->SetText(line + ' ' + std::string(word));
                // The label holds the line with the new word on trial. If "The big" fits and "The
                // big red" does not, "The big" is moved to the result, exchange leaves the line
                // empty, and "red" starts the next one.
                if (label->textWidth() > widest)
                    wrapped += std::exchange(line, {}) + '\n';
                else
                    line += ' ';
            }
            line += word;
        }
        wrapped += line + '\n';
    }
    // Replaces the last trial text, and trims the break that the final paragraph added.
    label->SetText(Trim(wrapped));
}

} // namespace

PaperReviewPopup::PaperReviewPopup(const RegionData* region, const ReviewScore* score) : _region(region) {
    Setup(Config::POPUP_WIDTH, 180);
    FXPlayer::OpenPaperReviewPopup();
    // NewspaperCard overwrites this title once the popup is shown.
    titleLabel = AddText(KJFonts::MEDIUM_BOLD, "Vivar Review from\n" + region->newspaperTitle, {0, height / 2 - 19});
    AddPaper(score);
    AddButton("Ok!", {62, 30}, SimpleButtonColor::Green, {0, 22 - height / 2})
        ->SignalTap.Connect(this, &Popup::Dismiss);
    AddShareButton();
}

void PaperReviewPopup::AddPaper(const ReviewScore* score) {
    constexpr float BOX_Y = 5;
    AddBorderBox(0, BOX_Y, 110, 100);
    auto* page = Place<FContainer>(contentContainer, {0, BOX_Y});
    const auto* paper = page->AddNew<FSprite>("Newspapers/" + _region->newspaperPath);

    auto* shadow = Place<FSprite>(page, {0, -paper->height() / 2}, "Box");
    // With its top edge as the anchor, the strip hangs from the paper's bottom edge, 2 high and as
    // wide as the paper.
    shadow->SetAnchorY(1);
    shadow->SetSize(paper->width(), 2);
    shadow->SetColor({0, 0, 0, 0.3f});

    // Starts empty but with its final font, which the measuring in SetWrappedText depends on.
    quoteLabel = Place<DualLabel>(page, {0, 1}, KJFonts::SMALL_NARROW, "", INK, INK_SHADOW);
    SetWrappedText(quoteLabel, Paperboy::GetReviewQuoteForRegion(_region, score), QUOTE_WIDTH);
}

void PaperReviewPopup::Share(OneShot<> onComplete) const {
    SharingManager::ShareScreen("newspaper",
                                "Check out this review of my " + _region->title + " animals in Groova Vivar!",
                                std::move(onComplete));
}
