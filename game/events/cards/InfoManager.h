#pragma once

#include "game/events/cards/Card.h"
#include "game/ui/popups/AlertPopup.h"

/// Asks for a rating, once, after the player has spent a while in the game.
class InfoManager {
public:
    /// The park calls this every frame.
    void Update();
    /// Posts the card if it is due, and tells whether it was.
    bool DoRatingCheck();

private:
    static constexpr float SECONDS_BETWEEN_CHECKS = 60;

    float _secondsUntilCheckInfo = SECONDS_BETWEEN_CHECKS;
};

/// Opens the request for a rating. It does not come again once it has been tapped.
class AskForRatingCard final : public Card {
public:
    AskForRatingCard() : Card(CardType::Info, "UI/Cards/Card_Info") {}

    bool CheckEqual(const Card* other) const override { return dynamic_cast<const AskForRatingCard*>(other); }
    bool DoAction() override;
};

/// The request itself, with a link to the game's store page.
class RateMePopup final : public StoreAlertPopup {
public:
    RateMePopup();
};
