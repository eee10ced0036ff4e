/*
 * Gives tokens their look when they are shown, and lets them change container without a visible
 * jump.
 */
#include "game/rescue/board/Tokens.h"

#include "framework/sprites/FSprite.h"
#include "game/catalogue/AnimalData.h"
#include "game/core/economy/CoinType.h"
#include "game/rescue/board/Chip.h"
#include "game/rescue/board/TokenAnimal.h"
#include "game/ui/widgets/Placing.h"

void Token::MoveInto(FContainer* newContainer) {
    // Measured while the token still hangs in its old container, since adding it to the new one
    // changes what its origin means.
    SetPosition(newContainer->OtherToLocal(this, {}));
    newContainer->AddChild(this);
}

void AnimalToken::ShowOnChip(Chip* chipToShowOn) {
    chip = chipToShowOn;
    bgSprite = AddNew<FSprite>(std::string("Explore/TokenBG_") + animal->rarity->name);
    tokenAnimal = AddNew<TokenAnimal>(animal, 0.5f);
}

void AnimalToken::MarkChip() {
    // Needs a chip, so it cannot follow `ShowOnChip(nullptr)`.
    chip->AddNew<FSprite>(animal->bigElement())->SetColor({0, 0, 0, 0.3f});
}

void CoinToken::ShowOnChip(Chip* chipToShowOn) {
    chip = chipToShowOn;
    Place<FSprite>(this, {isGlim() ? -1.0f : 0.0f, 0}, "Collectibles/TipCoin" + std::string(coinType->name));
}

bool CoinToken::isGlim() const {
    return coinType == CoinType::Glim1;
}
