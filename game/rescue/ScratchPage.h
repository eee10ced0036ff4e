#pragma once

#include "game/rescue/ExplorePage.h"
#include "game/rescue/ScratchData.h"

class AnimalToken;
class Chip;
class ChipGrid;
class CoinToken;
class FButton;
class ScratchTopBar;
class TabStrip;
class Token;

/// One trip, from the deal to the summary: it counts the attempts, collects what they uncover, and opens the overlays.
class ScratchPage final : public ExplorePage {
public:
    explicit ScratchPage(RegionData* region);
    ScratchPage(RegionData* region, ScratchData board);

    void Show(float delay) override;
    /// Also cancels whatever the page or an overlay was waiting to do.
    void Close() override;

    /// Fades out the tint behind an overlay. The action follows, unless the page has closed by then.
    void LiftTint(float delay, OneShot<> action);
    void HandleRewardClose();
    /// The offer is over. Without any extra attempts, so is the trip.
    void HandleOOAClose(int extraAttempts);

    /// The attempts that are left.
    int scratchCount() const { return _scratchCount; }
    int totalScratchesUsed() const { return _totalScratchesUsed; }
    ChipGrid* grid() const { return _grid; }
    TabStrip* tabStrip() const { return _tabStrip; }

    RegionData* const region;
    const ScratchData scratchData;

    /// In the order of their rescue.
    std::vector<const AnimalData*> animalsFound;
    int coinsCollected = 0;
    int glimCollected = 0;
    int extraAttemptsBought = 0;
    int videoViews = 0;

private:
    /// What has interrupted play, if anything.
    enum class Phase { Playing, Reward, Offer, Over };

    void AddGrid(float delay);
    void AddBlocker();
    void AddTopBar(float delay);
    /// Runs an action later, unless the page has closed by then.
    void After(float delay, OneShot<> action);
    void SetScratchCount(int scratchCount);

    void HandleChipTap(Chip* chip);
    void HandleFoundToken(Token* token);
    void HandleFoundAnimal(AnimalToken* token);
    void HandleFoundCoin(CoinToken* token);
    void CollectSoon(Token* token);
    void CollectToken(Token* token);
    void CollectAnimalToken(AnimalToken* token);
    void FlyToReward(AnimalToken* token, bool isMainToken);
    void CollectCoinToken(CoinToken* token);
    void RemindOfCoinsIfAllFound();

    /// Decides how to go on once the attempts are spent and everything uncovered has been collected.
    void UpdateCollected();
    void ShowOOA();
    void AnnounceOutOfAttempts();
    void RevealAndShowGameOver();
    void ShowGameOver(float delay);
    /// From now on the board takes no touches. With `shouldCoverTabs`, nor do the tabs.
    void Block(bool shouldCoverTabs);

    Phase _phase = Phase::Playing;
    int _scratchCount = Config::SCRATCHES_NORMAL;
    int _totalScratchesUsed = 0;

    Ref<ChipGrid> _grid;
    Ref<TabStrip> _tabStrip;
    Ref<FContainer> _blockerContainer;
    Ref<FButton> _blocker;
    /// Holds an animal's pieces on their way to the reward screen.
    Ref<FContainer> _tokenContainer;
    Ref<ScratchTopBar> _topBar;
};
