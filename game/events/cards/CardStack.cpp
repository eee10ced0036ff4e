/*
 * Keeps the cards of one type in order of arrival and shows the front one under a count. Whatever
 * changes the list then calls UpdateCards to rebuild the display, while the pop and the sound wait
 * for HandleUpdate, which compares the count with that of its previous call. Stale cards are
 * dropped both by the regular sweep and by a tap.
 */
#include "game/events/cards/CardStack.h"

#include "framework/sprites/FSliceSprite.h"
#include "framework/text/FLabel.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"

namespace {

/// The strip above the card that holds the count.
constexpr float TAB_HEIGHT = 6;
constexpr float FULL_HEIGHT = Card::HEIGHT + TAB_HEIGHT;
constexpr int FRAMES_PER_SWEEP = 15;
constexpr float TIME_BETWEEN_BLINKS = 3;

} // namespace

CardStack::CardStack(CardType cardType, float timeUntilBlink) : cardType(cardType), _timeUntilBlink(timeUntilBlink) {
    _border = AddFrame(0.8f);
    _cardHolder = Place<FContainer>(this, {-Card::WIDTH / 2, -Card::HEIGHT / 2 - TAB_HEIGHT});
    _countLabel = Place<FLabel>(this, {-Card::WIDTH / 2, -2.5f}, KJFonts::SMALL, "");
    _countLabel->SetColor({0, 0, 0, 0.7f});
    EnableSingleTouch();
    UpdateCards();
}

FSliceSprite* CardStack::AddFrame(float alpha) {
    auto* frame = Place<FSliceSprite>(this, {-1, 1}, "UI/Rounded1", Card::WIDTH - 2, FULL_HEIGHT + 1, 6, 6, 6, 6);
    frame->SetAnchor(1, 1);
    frame->SetAlpha(alpha);
    return frame;
}

float CardStack::height() const {
    return _cards.empty() ? 0 : FULL_HEIGHT;
}

void CardStack::AddCard(Card* card, bool shouldCheckDuplicates) {
    // The cards already here are asked, and on a match the older one keeps its place.
    if (shouldCheckDuplicates && std::ranges::any_of(_cards, [card](const Card* old) { return old->CheckEqual(card); }))
        return;
    _cards.emplace_back(card);
    UpdateCards();
}

void CardStack::RemoveCard(Card* card) {
    std::erase(_cards, card);
    UpdateCards();
}

void CardStack::RemoveAllCards() {
    _cards.clear();
    UpdateCards();
}

// The front card is the holder's only child; the rest wait in _cards. The constructor needs this
// call too, as it hides the stack while it is still empty.
void CardStack::UpdateCards() {
    _cardHolder->RemoveAllChildren();
    if (!_cards.empty())
        _cardHolder->AddChild(_cards.front());
    _countLabel->SetText(KJFonts::MULTIPLY_X_CHAR + std::to_string(_cards.size()));
    SetIsVisible(!_cards.empty());
}

void CardStack::HandleUpdate(bool forceValidCheck) {
    const platform::FrameClock& clock = platform::FrameClock::Get();
    // The exchange stores the count on every call. Going from 2 cards to 1 is silent but lowers
    // the mark, so the next arrival pops again.
    if (_cards.size() > std::exchange(_previousCardCount, _cards.size())) {
        Pop(1.4f);
        FXPlayer::GotNewCardNotification();
    }

    // Due on frames 12, 27, 42 and so on, which is four times a second at 60 frames per second.
    const bool isSweepDue = forceValidCheck || (clock.frameCount() + 3) % FRAMES_PER_SWEEP == 0;
    if (isSweepDue && std::erase_if(_cards, [](const Card* card) { return !card->IsValid(); }) > 0)
        UpdateCards();

    // The wait stands still while the stack is empty.
    if (!_cards.empty())
        _timeUntilBlink -= clock.deltaTime();
    if (_timeUntilBlink <= 0)
        Blink();
}

void CardStack::Pop(float fromScale) {
    // An earlier pop may still be running, and two tweens would fight over the scale.
    Tweens::Kill(this);
    SetScale(fromScale);
    Tweens::To(this, 0.3f).scaleXY(1).backOut();
}

void CardStack::Blink() {
    _timeUntilBlink = TIME_BETWEEN_BLINKS;
    Tweens::To(AddFrame(0.5f), 0.3f).alpha(0).removeWhenComplete();
    Pop(1.1f);
}

bool CardStack::IsTouchableAt(Vector2 position) const {
    // The stack covers x from -28 to 0 and y from -26 to 0. This adds 4 at either side and 2 above
    // and below.
    constexpr Rect REACH{-4 - Card::WIDTH, -2 - FULL_HEIGHT, Card::WIDTH + 8, FULL_HEIGHT + 4};
    return !_cards.empty() && REACH.Contains(GlobalToLocal(position));
}

bool CardStack::HandleSingleTouchBegan(const FTouch& touch) {
    if (!IsTouchableAt(touch.position))
        return false;
    HandleTap();
    return true;
}

void CardStack::HandleTap() {
    // A card can lapse between two sweeps, so the tap goes to the first one that still applies.
    while (!_cards.empty() && !_cards.front()->IsValid())
        RemoveCard(_cards.front());
    if (_cards.empty())
        return;
    Card* card = _cards.front();
    const bool isUsedUp = card->DoAction();
    Core::sectionEffectManager->ShowButtonHighlight(this, {-Card::WIDTH / 2, -FULL_HEIGHT / 2}, Card::WIDTH + 6,
                                                    FULL_HEIGHT + 8, Color::white);
    // Removal goes by pointer, not by position, so it takes out this card even if the action
    // changed the list.
    if (isUsedUp)
        RemoveCard(card);
}
