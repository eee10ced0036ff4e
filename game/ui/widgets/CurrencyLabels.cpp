/*
 * Each label eases a running amount towards a balance that it reads by reference, and passes the
 * rounded figure to ShowAmount when it differs from the last one shown. The balance must therefore
 * outlive the label. Subclasses make their text nodes first and then call DoInstantUpdate; the
 * base constructor cannot do it for them, because their ShowAmount is not in force yet at that
 * point.
 */
#include "game/ui/widgets/CurrencyLabels.h"

#include "framework/sprites/FSprite.h"
#include "game/app/Core.h"
#include "game/core/KJUtils.h"
#include "game/core/records/PlayerData.h"
#include "game/core/style/KJFonts.h"
#include "game/ui/widgets/MultiDualLabel.h"

#include <fmt/format.h>

CurrencyLabel::CurrencyLabel(const int& balance) : _balance(balance) {
    ListenForUpdate({this, &CurrencyLabel::HandleUpdate});
}

void CurrencyLabel::DoInstantUpdate() {
    // With no gap left, the easing step in HandleUpdate adds nothing.
    _displayAmount = _balance;
    HandleUpdate();
}

void CurrencyLabel::HandleUpdate() {
    constexpr float EASING = 0.1f;
    // From 0 towards 100 this gives 10, 19, 27.1. The running amount is a double because a float
    // cannot hold every whole number above 16,777,216.
    _displayAmount += (_balance - _displayAmount) * EASING;
    const int amount = static_cast<int>(std::nearbyint(_displayAmount));
    // _shownAmount starts empty, so a first amount of 0 is shown too.
    if (std::exchange(_shownAmount, amount) != amount)
        ShowAmount(KJUtils::Commafy(amount));
}

IconCurrencyLabel::IconCurrencyLabel(const int& balance, std::string_view iconName, float gap, DualLabel* label)
    : CurrencyLabel(balance), _icon(AddNew<FSprite>(iconName)), _label(label), _gap(gap) {
    _icon->SetY(-11);
    AddChild(label);
    label->SetAnchor(0, 0.5f);
    label->SetY(-8);
    DoInstantUpdate();
}

void IconCurrencyLabel::ShowAmount(const std::string& amount) {
    _label->SetText(amount);
    // An icon of 20, a gap of 1 and a text of 39 make 60: left is -30, the icon's x is -20 and the
    // text starts at -9.
    const float left = -(_icon->width() + _gap + _label->textWidth()) / 2;
    _icon->SetX(left + _icon->width() / 2);
    _label->SetX(left + _icon->width() + _gap);
}

CoinsLabel::CoinsLabel()
    : IconCurrencyLabel(Core::playerData->coins, "UI/NavBar/Coin", 1,
                        Make<DualLabel>(KJFonts::MEDIUM_BOLD, "", KJColors::COIN, KJColors::COIN_SHADOW)) {}

// The negative gap starts the text one point inside the icon's right edge.
GlimLabel::GlimLabel()
    : IconCurrencyLabel(Core::playerData->glim, "UI/NavBar/Glim_Tiny", -1,
                        Make<DualLabel>(KJFonts::SMALL_BOLD, "", KJColors::GLIM, KJColors::GLIM_SHADOW)) {}

SpaceCoinsLabel::SpaceCoinsLabel()
    : CurrencyLabel(Core::playerData->spaceCoins),
      _label(AddNew<DualLabel>(KJFonts::SMALL_BOLD, "", KJColors::GLIM, KJColors::GLIM_SHADOW)) {
    // Anchored at its right end, the text grows leftwards and needs no new position when the
    // amount changes.
    _label->SetAnchor(1, 0.5f);
    _label->SetY(-8);
    DoInstantUpdate();
}

void SpaceCoinsLabel::ShowAmount(const std::string& amount) {
    _label->SetText(fmt::format("{} {}", KJFonts::SPACECOIN_WITH_SPACE, amount));
}

SpaceCoinsPrefixLabel::SpaceCoinsPrefixLabel(std::string_view prefix)
    : CurrencyLabel(Core::playerData->spaceCoins), _mainLabel(AddNew<MultiDualLabel>()) {
    auto* prefixLabel = _mainLabel->AddLabel(KJFonts::MEDIUM, prefix, KJColors::SPACECOIN, KJColors::SPACECOIN_SHADOW);
    prefixLabel->SetY(-0.5f);
    prefixLabel->SetAlpha(0.9f);
    _coinsLabel = _mainLabel->AddLabel(KJFonts::MEDIUM_BOLD, "", KJColors::SPACECOIN, KJColors::SPACECOIN_SHADOW);
    DoInstantUpdate();
}

void SpaceCoinsPrefixLabel::ShowAmount(const std::string& amount) {
    _coinsLabel->SetText(fmt::format("{}{}", amount, KJFonts::SPACECOIN_WITH_SPACE));
    // The width changes with the digits, so the row has to be centred again.
    _mainLabel->Align(0.5f);
}
