#pragma once

#include "game/ui/popups/Popup.h"

class Vov;

/// The keeper speaks, a page at a time. Only "Ok!" on the last page closes it, and then the caller's handlers run.
class TutorialPopup final : public Popup {
public:
    using Pages = std::vector<std::string>;

    /// There must be at least one page.
    TutorialPopup(float sheetHeight, Pages pages);
    /// Shows or queues the usual sheet on the main layer.
    static TutorialPopup* Say(Pages pages);

    void Setup(float sheetWidth, float sheetHeight) override;
    void Show(float delay) override;
    void Close() override;

    /// Adds a handler to "Ok!" that runs whatever has become of the screen that asked. It captures values and records.
    template <typename Function>
    void OnOk(Function handler) {
        okButton->SignalTap.Connect(this, std::move(handler));
    }

    const Pages messages;
    Ref<SimpleButton> okButton;
    /// Gives its own "Ok!" a moment after it comes up. The configuration can ask that of every speech.
    bool shouldAnswerItself;

private:
    SimpleButton* AddAnswer(std::string_view title, const SimpleButtonColor& color);
    void ShowNextMessage();
    void AnswerUnread();

    Ref<Vov> _vov;
    Ref<DualLabel> _messageLabel;
    Ref<SimpleButton> _nextButton;
    std::size_t _numPagesShown = 0;
};
