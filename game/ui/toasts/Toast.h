#pragma once

#include "framework/scene/FContainer.h"

#include <string_view>

class DualLabel;
class FSliceButton;
class FSprite;
class PenData;

/// A notice that slides down from the top edge of the park. Its origin is the middle of its bottom edge.
class Toast : public FContainer {
public:
    Toast();

    /// Whether the other toast says the same thing.
    virtual bool CheckEqual(const Toast* other) const { return other == this; }
    /// Whether it is still true.
    virtual bool IsValid() const { return true; }
    virtual void Setup(std::string_view bgPath, float toastWidth, float toastHeight);
    virtual void Show(float delay);
    virtual void Close();

    const Ref<FContainer> contentContainer;
    float width = 0;
    float height = 0;
    /// Higher shows first.
    int priority = 0;
    /// Seconds on screen.
    float duration = 3;
    bool isClosed = false;

protected:
    /// A toast across the screen: an icon, and a text that starts `textOffset` right of the icon's centre.
    void SetupNotice(std::string_view bgPath, std::string_view iconPath, std::string_view text, float textOffset);
    /// Closes the toast and goes to its subject.
    void HandlePress();
    virtual void GoToSubject() const {}

    Ref<FSprite> _iconSprite;
    Ref<DualLabel> _messageLabel;

private:
    Ref<FSliceButton> _bg;
};

/// The dance party has started or ended.
class GroovaToast final : public Toast {
public:
    explicit GroovaToast(bool didStart);

    bool CheckEqual(const Toast* other) const override;
    bool IsValid() const override;

    const bool didStart;

private:
    void GoToSubject() const override;
};

/// The construction of a habitat has started or finished.
class BuildToast final : public Toast {
public:
    BuildToast(bool didStart, PenData* penData);

    bool CheckEqual(const Toast* other) const override;
    bool IsValid() const override;

    const bool didStart;
    const Ref<PenData> penData;

private:
    void GoToSubject() const override;
};

/// A pen is asleep. The game says this with a card at present.
class AnimalAsleepToast final : public Toast {
public:
    explicit AnimalAsleepToast(PenData* penData);

    bool CheckEqual(const Toast* other) const override;
    bool IsValid() const override;

    const Ref<PenData> penData;

private:
    void GoToSubject() const override;
};
