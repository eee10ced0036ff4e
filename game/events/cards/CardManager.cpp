/*
 * Routes cards to the stack of their type and lays the stacks out as a column on each update. The
 * stacks are made once, in the constructor, and their order there is their order on screen. An
 * empty stack keeps its place in the list but takes no room.
 */
#include "game/events/cards/CardManager.h"

#include "game/core/Config.h"
#include "game/events/cards/CardStack.h"
#include "game/ui/widgets/Placing.h"

CardManager::CardManager() {
    // So that no two stacks blink together.
    constexpr float BLINK_STAGGER = 1.27f;
    auto* stackContainer = Place<FContainer>(this, {Config::HALF_WIDTH - 1, -3});
    for (const CardType type : {CardType::Sleep, CardType::Incident, CardType::Newspaper, CardType::Star,
                                CardType::Info, CardType::GroovaWake}) {
        // Taken before the stack joins the list, so the first starts at 0 and the third at 2 *
        // 1.27 = 2.54 seconds.
        const float timeUntilBlink = static_cast<float>(_cardStacks.size()) * BLINK_STAGGER;
        stackContainer->AddChildAtBack(_cardStacks.emplace_back(Make<CardStack>(type, timeUntilBlink)));
    }
    ListenForUpdate({this, &CardManager::HandleUpdate});
}

void CardManager::AddCard(Card* card, bool shouldCheckDuplicates) {
    CardStack* stack = GetStack(card->cardType);
    if (stack && !Config::DEBUG_CARDS_DISABLED)
        stack->AddCard(card, shouldCheckDuplicates);
}

void CardManager::DoValidCheck() {
    for (CardStack* stack : _cardStacks)
        stack->HandleUpdate(true);
}

void CardManager::ClearAllCards() {
    for (CardStack* stack : _cardStacks)
        stack->RemoveAllCards();
}

bool CardManager::IsShowing() const {
    return std::ranges::any_of(_cardStacks, [](const CardStack* stack) { return !stack->cards().empty(); });
}

CardStack* CardManager::GetStack(CardType cardType) const {
    const auto found = std::ranges::find(_cardStacks, cardType, &CardStack::cardType);
    return found == _cardStacks.end() ? nullptr : found->get();
}

void CardManager::HandleUpdate() {
    constexpr float GAP = 2;
    float y = 0;
    for (CardStack* stack : _cardStacks) {
        stack->HandleUpdate(false);
        stack->SetY(y);
        // A filled stack at scale 1 moves the next one down by 26 + 2 = 28. Using the live scale
        // lets the stacks below make way during a pop.
        if (stack->height() > 0)
            y -= stack->scaleY() * (stack->height() + GAP);
    }
}
