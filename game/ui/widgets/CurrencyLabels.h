#pragma once

#include "framework/math/Color.h"
#include "framework/scene/FContainer.h"

#include <optional>
#include <string>

class DualLabel;
class FSprite;
class MultiDualLabel;

/// A readout of one of the player's balances, which counts towards it instead of jumping.
class CurrencyLabel : public FContainer {
public:
    /// Shows the balance at once.
    void DoInstantUpdate();

protected:
    /// A kind ends its constructor with `DoInstantUpdate`.
    explicit CurrencyLabel(const int& balance);

    virtual void ShowAmount(const std::string& amount) = 0;

private:
    void HandleUpdate();

    const int& _balance;
    double _displayAmount = 0;
    std::optional<int> _shownAmount;
};

/// An icon and an amount, centred together.
class IconCurrencyLabel : public CurrencyLabel {
protected:
    IconCurrencyLabel(const int& balance, std::string_view iconName, float gap, DualLabel* label);

private:
    void ShowAmount(const std::string& amount) final;

    Ref<FSprite> _icon;
    Ref<DualLabel> _label;
    float _gap;
};

class CoinsLabel final : public IconCurrencyLabel {
public:
    CoinsLabel();
};

class GlimLabel final : public IconCurrencyLabel {
public:
    GlimLabel();
};

/// The space coins, ending at the origin.
class SpaceCoinsLabel final : public CurrencyLabel {
public:
    SpaceCoinsLabel();

private:
    void ShowAmount(const std::string& amount) override;

    Ref<DualLabel> _label;
};

/// The space coins after a few words, centred together.
class SpaceCoinsPrefixLabel final : public CurrencyLabel {
public:
    explicit SpaceCoinsPrefixLabel(std::string_view prefix);

private:
    void ShowAmount(const std::string& amount) override;

    Ref<MultiDualLabel> _mainLabel;
    Ref<DualLabel> _coinsLabel;
};
