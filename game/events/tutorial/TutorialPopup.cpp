/*
 * Presents a speech page by page: the text goes to a label on the sheet and to a speaker figure
 * beside it. The constructor builds the sheet, the speaker and two buttons; Show animates them in
 * and puts up the first page, and a tap on the next button brings another. The counter
 * _numPagesShown picks the page and decides which button is visible, so "Ok!" appears only with
 * the last one.
 */
#include "game/events/tutorial/TutorialPopup.h"

#include "framework/buttons/FSliceButton.h"
#include "framework/core/Vexlo.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/Config.h"
#include "game/events/tutorial/Vov.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/PopIn.h"

namespace {

constexpr Vector2 BUTTON_SIZE{50, 30};

float OffScreenX() {
    return -Config::HALF_WIDTH - 100;
}

// Kills the node's running tweens first, as a pop-in may still be under way when the popup closes
// and would work against the shrinking.
TweenConfig<FNode> ShrinkAway(FNode* node) {
    Tweens::Kill(node);
    return Tweens::To(node, 0.2f).scaleXY(0.1f).alpha(0);
}

} // namespace

TutorialPopup::TutorialPopup(float sheetHeight, Pages pages)
    : messages(std::move(pages)), shouldAnswerItself(!Config::SHOULD_SHOW_TUTORIALS) {
    belongsToPark = true;
    // Must come before the buttons, since AddAnswer places them by width and height.
    Setup(146, sheetHeight);
    contentContainer->SetY(5);
    _messageLabel = Place<DualLabel>(contentContainer, {0, 2}, KJFonts::MEDIUM_BOLD, "", KJColors::SPEECH_TEXT,
                                     KJColors::SPEECH_TEXT_SHADOW);
    _vov = Place<Vov>(this, {OffScreenX(), -Config::HALF_HEIGHT});
    _vov->SetScale(1.5f);

    okButton = AddAnswer("Ok!", SimpleButtonColor::Green);
    okButton->SignalTap.Connect(this, &Popup::Dismiss);
    _nextButton = AddAnswer("Next!", SimpleButtonColor::Cyan);
    _nextButton->SignalTap.Connect(this, &TutorialPopup::ShowNextMessage);
}

TutorialPopup* TutorialPopup::Say(Pages pages) {
    return Core::popupManager->Show<TutorialPopup>(100.0f, std::move(pages));
}

void TutorialPopup::Setup(float sheetWidth, float sheetHeight) {
    width = sheetWidth;
    height = sheetHeight;
    contentContainer->RemoveChild(bg);
    bg = Make<FSliceButton>(width, height, "UI/Rounded3", "UI/Rounded3", KJColors::SPEECH_BG);
    contentContainer->AddChildAtBack(bg);
}

SimpleButton* TutorialPopup::AddAnswer(std::string_view title, const SimpleButtonColor& color) {
    // For a 146 by 100 sheet with the container at y = 5, this gives x = (146 - 50) / 2 = 48 and y
    // = 5 - 65 - 3 = -63. Both buttons get the same spot, which works because only one is visible
    // at a time.
    const Vector2 belowCorner{(width - BUTTON_SIZE.x) / 2, contentContainer->y() - (height + BUTTON_SIZE.y) / 2 - 3};
    SimpleButton* button = AddButton(title, BUTTON_SIZE, color, belowCorner);
    // The buttons do not grow and fade with the sheet.
    AddChild(button);
    return button;
}

void TutorialPopup::Show(float delay) {
    Tweens::To(_vov, 0.6f).x(-Config::HALF_WIDTH).expoOut().delay(delay + 0.2f);
    contentContainer->SetScale(0.8f);
    Tweens::To(contentContainer, 0.4f).scaleXY(1).backOut().delay(delay + 0.2f);
    FadeIn(contentContainer, 0.2f, delay + 0.2f);
    PopIn(_nextButton, 0.4f, delay + 0.3f);
    ShowNextMessage();
    if (shouldAnswerItself)
        Vexlo::instance->StartDelayedCallback({this, &TutorialPopup::AnswerUnread}, delay + 0.1f);
}

void TutorialPopup::ShowNextMessage() {
    if (_numPagesShown == messages.size())
        return;
    const std::string& page = messages[_numPagesShown++];
    _vov->Say(page, 0.5f);
    _messageLabel->SetText(page);
    Tweens::Kill(_messageLabel);
    FadeIn(_messageLabel, 0.5f, 0.1f);

    const bool isLast = _numPagesShown == messages.size();
    okButton->SetIsVisible(isLast);
    _nextButton->SetIsVisible(!isLast);
    // The first of several pages is left out, as Show has already begun the pop-in of _nextButton.
    // With three pages, page 2 pops _nextButton again and page 3 pops okButton.
    if (isLast || _numPagesShown > 1) {
        SimpleButton* answer = isLast ? okButton : _nextButton;
        Tweens::Kill(answer);
        PopIn(answer, 0.3f, 0.4f);
    }
}

// Raises the tap instead of closing directly, so that handlers added through OnOk run too,
// whichever page is up.
void TutorialPopup::AnswerUnread() {
    if (!isClosed())
        okButton->SignalTap.Raise(okButton);
}

void TutorialPopup::Close() {
    Tweens::Kill(_vov);
    Tweens::To(_vov, 0.2f).x(OffScreenX()).expoIn();
    ShrinkAway(okButton);
    ShrinkAway(_nextButton);
    // All closing tweens last 0.2 seconds, so the container's completion can stand for the rest.
    ShrinkAway(contentContainer).onComplete(this, &Popup::OnCloseComplete);
}
