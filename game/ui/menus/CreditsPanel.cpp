/*
 * Lays out the credits from top to bottom as headers, text lines and link buttons. A single
 * cursor, _curY, holds the place of the next item and moves down as items are added, so the order
 * of the calls is the order on screen. Link buttons leave the cursor alone, which lets two share a
 * row, and EndButtonRow must follow before anything else is added.
 */
#include "game/ui/menus/CreditsPanel.h"

#include "game/core/Config.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/storage/Settings.h"

CreditsPanel::CreditsPanel() : Panel(PanelType::Credits) {
    Setup(Config::PANEL_WIDTH, Config::PANEL_HEIGHT);
    AddMakers();
    AddThanks();
    // Has to come last, when the cursor has reached the end of the content. The sum is the
    // content's length plus a margin of 10, less the visible height: a cursor at -300 in a height
    // of 200 gives 110.
    EnableScrolling(-_curY + 10 - height);
}

void CreditsPanel::AddMakers() {
    constexpr float COLUMN_WIDTH = 30;
    const auto& credits = platform::Settings::Get().credits;
    AddHeader("Groova Vivar by");
    AddLineItem(credits.studio);
    // At the default width of 60, centres at -30 and 30 make the two buttons meet in the middle of
    // the row.
    AddLinkBtn(credits.firstAuthor.name, credits.firstAuthor.link, -COLUMN_WIDTH);
    AddLinkBtn(credits.secondAuthor.name, credits.secondAuthor.link, COLUMN_WIDTH);
    EndButtonRow();

    AddHeader("Additional art by");
    AddLinkBtn(credits.artist.name, credits.artist.link, 0, 80);
    EndButtonRow();

    AddHeader("Published by");
    AddLinkBtn(credits.publisher.name, credits.publisher.link);
    EndButtonRow();

    AddHeader(credits.engine);
    AddLineItem(credits.framework);
}

void CreditsPanel::AddThanks() {
    const auto& settings = platform::Settings::Get();
    AddHeader("Thanks to");
    AddLineItem("Our families and friends");
    AddLineItem("All our testers");

    AddGap(5);
    AddLinkBtn("Rate the Game!", settings.links.storePage, 0, 80, SimpleButtonColor::Pink);
    EndButtonRow();

    AddGap(5);
    for (const std::string& line : settings.credits.legalLines)
        AddLineItem(line);
}

// A header takes up 18 points, 6 above and 12 below. From the starting cursor of -7 the first one
// lands at -13, and the line after it at -25.
void CreditsPanel::AddHeader(std::string_view text) {
    AddGap(6);
    Place<DualLabel>(contentContainer, {0, _curY}, KJFonts::MEDIUM_BOLD, text);
    AddGap(12);
}

void CreditsPanel::AddLineItem(std::string_view text) {
    Place<DualLabel>(contentContainer, {0, _curY}, KJFonts::SMALL, text);
    AddGap(11);
}

void CreditsPanel::AddLinkBtn(std::string_view title, const std::string& link, float x, float buttonWidth,
                              const SimpleButtonColor& color) {
    auto* button = Place<SimpleButton>(contentContainer, {x, _curY - 8}, "", buttonWidth, 23, color, TapOn::Release);
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, title), 0, 1.5f)->SetX(1);
    button->GuardByProtectedMode();
    // The lambda keeps its own copy of the link, as the tap comes long after this call has
    // returned.
    button->SignalTap.Connect(this, [link] { platform::UrlOpener::Open(link); });
}
