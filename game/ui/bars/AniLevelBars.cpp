/*
 * Builds the bars that show how far a pen is from its next level and a kind from its next trophy.
 * The constructors work out the dashes from the count before the new animal, and add one for it
 * where the mode asks. `Show` then grows that dash and writes the line beneath, with sound and
 * stars when a goal is reached. The bar for a whole pen is drawn once and has no such second step.
 */
#include "game/ui/bars/AniLevelBars.h"

#include "framework/qv/QVStringExtensions.h"
#include "framework/sprites/FSprite.h"
#include "framework/tween/Tweens.h"
#include "game/app/Core.h"
#include "game/catalogue/AniLevel.h"
#include "game/catalogue/TrophyType.h"
#include "game/core/KJUtils.h"
#include "game/core/audio/FXPlayer.h"
#include "game/core/records/PenData.h"
#include "game/core/style/KJFonts.h"
#include "game/core/style/Lighten.h"
#include "game/ui/effects/EffectManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"
#include "platform/host/WallClock.h"

#include <fmt/format.h>

namespace {

constexpr int ANIMALS_PER_LEVEL = 5;
constexpr int ANIMALS_PER_TROPHY = Config::FREED_ANIMALS_PER_TROPHY;
constexpr Color YELLOW{1, 0.92f, 0.016f};

/// The first `numFilled` of `numDashes` dashes that shade from one colour to the other.
std::vector<DashData> Gradient(Color from, Color to, int numFilled, int numDashes, float lightening = 0) {
    std::vector<DashData> dashes;
    // A negative `numFilled` gives no dashes, and one that is too large stops at `numDashes`. The
    // last of five dashes is mixed at 4/5, so the full second colour is left for the next stretch.
    for (int i = 0; i < std::min(numFilled, numDashes); i++)
        dashes.push_back({Lighten(Lerp(from, to, static_cast<float>(i) / static_cast<float>(numDashes)), lightening)});
    return dashes;
}

std::string Spell(int number) {
    return ToUpper(KJUtils::GetNameForInt(number));
}

void SwellIn(FNode* node, float duration) {
    node->SetScale(0.5f);
    Tweens::To(node, duration).scaleXY(1).backOut();
}

DualLabel* PopInLine(FContainer* bar, float y, std::string_view text) {
    auto* label = Place<DualLabel>(bar, {0, y}, KJFonts::SMALL, text);
    SwellIn(label, 0.4f);
    return label;
}

/// Stars fly from the label, and it blinks from now on.
void Celebrate(DualLabel* label, std::initializer_list<Color> starColors, Color blinkColor) {
    label->Blink(blinkColor);
    EffectManager* effects = Core::sectionEffectManager;
    effects->ShowParticleBurst(effects->OtherToLocal(label, {}), 30, "Extra/Particle_Star", starColors, 1, 0.5f);
}

} // namespace

AniSingleLevelBar::AniSingleLevelBar(PenData* penData, bool shouldAddAnimal)
    : _penData(penData), _penCount(penData ? penData->count : 0), _levelBar(Place<LevelBar>(this, {0, -5}, 5)) {
    const bool isAdding = shouldAddAnimal && _penCount < Config::MAX_ANIMALS_PER_PEN;
    // Held at `Level5`, so that a full pen still has a next level to read below.
    const int index = std::min(AniLevel::GetLevelForPenCount(_penCount)->index, AniLevel::Level5.index);
    const AniLevel& current = *AniLevel::allLevels[index];
    const AniLevel& next = *AniLevel::allLevels[index + 1];
    // The new animal counts as one: 7 animals, a level that starts at 5 and one being added give 7
    // + 1 - 5 = 3 dashes.
    _levelBar->SetupDashes(
        Gradient(current.color, next.color, _penCount + isAdding - current.goalCount, ANIMALS_PER_LEVEL));
    AddLevelNumbers(current, next);
    if (isAdding) {
        FXPlayer::AnimalUpped();
        _levelBar->PrepForShow();
    }
}

// The current level's label is anchored at its right edge and the next one's at its left, so both
// grow away from the bar however wide they are.
void AniSingleLevelBar::AddLevelNumbers(const AniLevel& current, const AniLevel& next) {
    const auto add = [this](const AniLevel& level, std::string_view fontName, float x, float anchorX) {
        Place<DualLabel>(_levelBar->barContainer, {LevelBar::DASH_OFFSET.x + x, 3.5f}, fontName, level.shortTitle,
                         Lighten(level.color, 0.4f))
            ->SetAnchor(anchorX, 0.5f);
    };
    const bool isNextMax = &next == &AniLevel::Level6;
    add(current, KJFonts::SMALL_BOLD, current.index == 0 ? -3.5f : -3.0f, 1);
    add(next, isNextMax ? KJFonts::SMALL_NARROW : KJFonts::SMALL_BOLD, LevelBar::TOTAL_WIDTH + (isNextMax ? 2 : 3), 0);
}

bool AniSingleLevelBar::IsLevelUp() const {
    // `_penCount` does not include the coming animal: with 4 in the pen, 5 % 5 is 0 and the level
    // is complete.
    return _penCount < Config::MAX_ANIMALS_PER_PEN && (_penCount + 1) % ANIMALS_PER_LEVEL == 0;
}

void AniSingleLevelBar::Show() {
    _levelBar->ShowLastDash({this, &AniSingleLevelBar::ShowLevelLine});
}

void AniSingleLevelBar::ShowLevelLine() {
    // This runs when the dash has grown, and the bar may have left the stage by then; it must not
    // play or celebrate any more.
    if (_penCount >= Config::MAX_ANIMALS_PER_PEN || !isOnStage())
        return;
    if (!IsLevelUp()) {
        // With 7 animals, 8 % 5 is 3, and 5 - 3 leaves 2 to go. The result lies between 1 and 4,
        // as a completed level does not get here.
        PopInLine(this, 7.5f, Spell(ANIMALS_PER_LEVEL - (_penCount + 1) % ANIMALS_PER_LEVEL) + " MORE TO LEVEL UP");
        return;
    }
    const Color color = AniLevel::GetLevelForPenCount(_penCount + 1)->color;
    FXPlayer::AnimalLeveled();
    Celebrate(PopInLine(this, 7.5f, "LEVEL UP!"), {Color::white, YELLOW, color}, Lighten(color, 0.6f));
    ShowLevelGains();
}

void AniSingleLevelBar::ShowLevelGains() {
    // The pen cannot be null here: without one the count is 0, and a first animal completes no
    // level. The division drops the rest of a minute, so 90 seconds show as 1.
    const std::int64_t minutes = _penData->GetNextLevelAddTime() / (60 * platform::WallClock::TICKS_PER_SECOND);
    auto* row = Place<MultiDualLabel>(this, {0, -9.5f});
    row->spacing = 5;
    row->AddLabel(KJFonts::SMALL_NARROW, fmt::format("+{} MIN AWAKE", minutes), KJColors::TEXT_TIME_BLUE);
    row->AddLabel(KJFonts::SMALL_NARROW, fmt::format("+{:.1f} COINS/MIN", _penData->GetNextLevelAddCoins(_penCount)),
                  KJColors::TEXT_COIN_YELLOW);
    row->Align(0.5f);
    SwellIn(row, 0.5f);
}

AniFreedomLevelBar::AniFreedomLevelBar(const AnimalData* animal, int freedCount, LevelBarMode mode)
    : animal(animal),
      _freedCount(std::max(0, freedCount)),
      _mode(freedCount >= Config::MAX_FREED_ANIMALS ? LevelBarMode::Static : mode),
      _levelBar(Place<LevelBar>(this, {0, -9}, ANIMALS_PER_TROPHY)) {
    // Held at `Gold`, so that the entry after it can still be read for the second colour.
    const int index = std::min(_freedCount / ANIMALS_PER_TROPHY, TrophyType::Gold.index);
    const TrophyType& current = *TrophyType::allTrophies[index];
    const int numShown = _freedCount + (_mode != LevelBarMode::Static);
    _levelBar->SetupDashes(Gradient(current.color, TrophyType::allTrophies[index + 1]->color,
                                    numShown - current.animalCount, ANIMALS_PER_TROPHY, 0.05f));
    if (_mode == LevelBarMode::Animated) {
        FXPlayer::AnimalUpped();
        _levelBar->PrepForShow();
    } else if (_mode == LevelBarMode::Blinking) {
        // The undecided animal was counted in `numShown`, so the last dash is its own.
        _blinkingDash = _levelBar->dashes.back();
        ListenForUpdate(
            {this, [this] { _blinkingDash->SetIsVisible(platform::FrameClock::Get().frameCount() % 16 < 10); }});
    }
}

bool AniFreedomLevelBar::IsLevelUp() {
    // Asks about the animal to come: with 19 freed and ten to a trophy, 20 % 10 is 0. When the
    // answer is no, `newTrophy` keeps its value.
    if (_mode == LevelBarMode::Static || (_freedCount + 1) % ANIMALS_PER_TROPHY != 0)
        return false;
    newTrophy = TrophyType::GetTrophyTypeForFreedCount(_freedCount + 1);
    return true;
}

// Only the animated bar counts the new animal. A blinking one still speaks of the count before it,
// since the player has not decided.
void AniFreedomLevelBar::Show() {
    if (_mode == LevelBarMode::Animated)
        _levelBar->ShowLastDash({this, [this] { ShowTrophyLine(true); }});
    else
        ShowTrophyLine(false);
}

void AniFreedomLevelBar::StopBlinking() {
    // The listener goes first; left in place, it would show the dash again in a later frame.
    RemoveListenForUpdate();
    if (_blinkingDash)
        _blinkingDash->SetIsVisible(false);
}

void AniFreedomLevelBar::ForceShow() {
    if (_blinkingDash) {
        // The dash was hidden by `StopBlinking`. It comes back with no width, so that it grows in
        // as an animated one does.
        _blinkingDash->SetIsVisible(true);
        _levelBar->PrepForShow();
    }
    _levelBar->ShowLastDash();
    ShowTrophyLine(_mode != LevelBarMode::Static);
}

void AniFreedomLevelBar::ShowTrophyLine(bool isAnimalCounted) {
    constexpr float LINE_Y = 3.5f;
    // `ForceShow` may write the line again after `Show`, and the old one would lie beneath the
    // new.
    RemoveChild(_trophyLabel);
    if (_freedCount >= Config::MAX_FREED_ANIMALS) {
        _trophyLabel = PopInLine(this, LINE_Y, "MAXED OUT!");
        return;
    }
    const TrophyType& next = *TrophyType::allTrophies[_freedCount / ANIMALS_PER_TROPHY + 1];
    // The flag subtracts 1 when true. For a trophy at 20, 18 freed and one counted leave 1; 19 and
    // one counted leave 0, which earns it.
    const int numMissing = next.animalCount - _freedCount - isAnimalCounted;
    const std::string trophy = ToUpper(next.title) + " TROPHY!";
    _trophyLabel = PopInLine(this, LINE_Y, numMissing > 0 ? Spell(numMissing) + " UNTIL " + trophy : "GOT " + trophy);
    if (numMissing == 0 && isOnStage()) {
        FXPlayer::AnimalLeveled();
        Celebrate(_trophyLabel, {Color::white, YELLOW, next.color, next.color, next.color}, Lighten(next.color, 0.3f));
    }
}

AniMultiLevelBar::AniMultiLevelBar(const PenData* penData, bool isMinimal) {
    const int count = penData ? std::min(penData->count, Config::MAX_ANIMALS_PER_PEN) : 0;
    auto* bar = Place<LevelBar>(this, {0, -5}, Config::MAX_ANIMALS_PER_PEN);
    std::vector<DashData> dashes;
    for (int i = 0; i < count; i++)
        dashes.push_back({AniLevel::GetLevelForPenCount(i)->color});
    bar->SetupDashes(dashes);
    if (isMinimal) {
        bar->borderSprite->SetElementByName("UI/Stats/LevelBar_25_alt");
        return;
    }
    for (const AniLevel* level : AniLevel::allLevels) {
        // Levels not reached yet are drawn too, only fainter.
        const bool isReached = count >= level->goalCount;
        Place<DualLabel>(bar->barContainer, bar->GetLabelPos(level->index) + Vector2{level->index > 0 ? 0.5f : 0, 0},
                         level == &AniLevel::Level6 ? KJFonts::SMALL_NARROW : KJFonts::SMALL, level->shortTitle,
                         isReached ? Color::white : Color{0, 0, 0, 0.6f},
                         isReached ? KJColors::TEXT_SHADOW : Color{0, 0, 0, 0.1f});
    }
}
