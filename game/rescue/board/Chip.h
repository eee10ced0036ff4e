#pragma once

#include "framework/scene/FContainer.h"

class FButton;
class RegionData;
class Token;

/// One cell of the board: a cover over a hollow, and perhaps a token between them.
class Chip final : public FContainer {
public:
    /// The hollow is one point larger than the cell, so that neighbours share a grid line.
    static constexpr Vector2 BG_OFFSET{-0.5f, 0.5f};

    /// The handler hears of taps on the cover and on the highlight.
    Chip(const RegionData* region, Callback<void(Chip*)> onTap);

    /// Puts a piece of the region's scenery on the cover.
    void Decorate();
    /// Shatters the cover and pops the token in.
    void Uncover();

    bool isCovered() const { return _frontButton != nullptr; }
    bool doesHaveCollidable() const { return _doesHaveCollidable; }
    /// While its token waits to be collected, the chip is highlighted.
    bool canBeCollected() const { return _highlight != nullptr; }
    void SetCanBeCollected(bool canBeCollected);

    /// Null for an empty cell.
    Ref<Token> token;

private:
    void HandleTap() { _onTap(this); }

    const RegionData* _region;
    Callback<void(Chip*)> _onTap;
    Ref<FButton> _frontButton;
    Ref<FButton> _highlight;
    bool _doesHaveCollidable = false;
};
