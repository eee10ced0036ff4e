/*
 * Draws one quest as a row: a heading, a chip for each kind of animal it needs, and at the right
 * either the send button or the reward. The constructor asks the quest manager once whether the
 * quest can be completed, and that answer picks both the background tint and what stands at the
 * right. The row is a snapshot of the counts at that moment and does not update itself, so it has
 * to be built again when they change. Tapping the button hands the quest back to the manager.
 */
#include "game/events/quests/QuestGroup.h"

#include "framework/sprites/FSliceSprite.h"
#include "game/app/Core.h"
#include "game/catalogue/AnimalData.h"
#include "game/catalogue/RegionData.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/Lighten.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/SimpleButton.h"

#include <fmt/format.h>

namespace {

constexpr Color ENOUGH_COLOR{0.5f, 1, 0.6f};
constexpr Color TOO_FEW_COLOR{1, 0.6f, 0.4f};

/// In the order in which they are first asked for.
std::vector<const AnimalData*> KindsOf(const Quest& quest) {
    std::vector<const AnimalData*> kinds;
    for (const AnimalData* animal : quest.neededAnimals) {
        // Kinds are told apart by pointer. Needing zebra, lion, zebra gives zebra, lion.
        if (std::ranges::find(kinds, animal) == kinds.end())
            kinds.push_back(animal);
    }
    return kinds;
}

std::string DescribeWish(const Quest& quest) {
    // The quest must need at least one animal, since front() of an empty list is undefined. The
    // constructor relies on the same for the region colour.
    const AnimalData& first = *quest.neededAnimals.front();
    // Several kinds go under the region of the first one, so a quest is expected to keep to one
    // region. A single kind is named in the plural when it is needed more than once, and otherwise
    // with its article.
    if (KindsOf(quest).size() > 1)
        return first.region->title + " ANIMALS";
    return quest.neededAnimals.size() > 1 ? first.titlePlural : first.titleArticle + " " + first.title;
}

} // namespace

QuestGroup::QuestGroup(Quest* quest, float width) : _quest(quest) {
    const bool hasMetGoal = Core::questManager->CanCompleteQuest(quest);
    AddBackground(width, hasMetGoal);

    const Color regionColor = quest->neededAnimals.front()->region->theme.buttonColor;
    Place<DualLabel>(this, {0, 18}, KJFonts::SMALL_NARROW, quest->owner->slug + " WANTS " + DescribeWish(*quest),
                     Lighten(regionColor, 0.3f, 0.4f), Color{0, 0, 0, 0.5f});

    // The row is centred on x = 0, so its left edge is at -width / 2. The chips sit 26, 56, 86 and
    // so on in from there.
    float chunkX = 26 - width / 2;
    for (const AnimalData* animal : KindsOf(*quest)) {
        AddAnimalChunk(animal, chunkX);
        chunkX += 30;
    }

    if (hasMetGoal)
        AddSendButton(width / 2 - 36);
    else
        AddReward(width / 2 - 36);
}

void QuestGroup::AddBackground(float width, bool hasMetGoal) {
    const auto addLayer = [&](std::string_view elementName, Color color, float alpha) {
        auto* layer = AddNew<FSliceSprite>(elementName, width, HEIGHT, 4, 4, 4, 4);
        layer->SetColor(color);
        layer->SetAlpha(alpha);
    };
    addLayer("UI/Rounded2_InnerShadow_Dark", hasMetGoal ? Color{0.1f, 0.2f, 0.1f} : Color{0, 0.05f, 0.2f}, 0.8f);
    addLayer("UI/Rounded2_Border", {0.5f, 1, 0.5f}, 0.1f);
}

void QuestGroup::AddAnimalChunk(const AnimalData* animal, float x) {
    const auto needed = static_cast<int>(std::ranges::count(_quest->neededAnimals, animal));
    // Capped at the number needed, so 5 held for a need of 3 reads 3/3.
    const int held = std::min(Core::questManager->GetHeldCount(animal), needed);

    auto* chip = Place<FSprite>(this, {x, 0}, "Explore/" + animal->region->slug + "/HatChipBG");
    auto* icon = Place<AnimalBigFlatIcon>(this, {x, 0}, animal);
    Place<DualLabel>(this, {x, -18}, KJFonts::SMALL, fmt::format("{}/{}", held, needed),
                     held < needed ? TOO_FEW_COLOR : ENOUGH_COLOR);
    // A kind that is still short is dimmed, so that it stands apart from those already gathered.
    if (held < needed) {
        chip->SetAlpha(0.6f);
        icon->SetAlpha(0.8f);
    }
}

void QuestGroup::AddSendButton(float x) {
    auto* button = Place<SimpleButton>(this, {x, -3}, "SEND!", 52.0f, 30.0f, SimpleButtonColor::Cyan, TapOn::Release);
    button->AddSubLabel(Make<DualLabel>(KJFonts::SMALL_BOLD, RewardText()), 5, -3);
    button->SetShouldBlink(true);
    button->SignalTap.Connect(this, &QuestGroup::Send);
}

void QuestGroup::AddReward(float x) {
    Place<DualLabel>(this, {x, 2}, KJFonts::SMALL, "REWARD:");
    Place<DualLabel>(this, {x + 2, -6}, KJFonts::SMALL_BOLD, RewardText());
}

std::string QuestGroup::RewardText() const {
    return fmt::format("+{}{}", _quest->rewardSpaceCoins, KJFonts::SPACECOIN_WITH_SPACE);
}

// The list is built anew before this returns, without this row.
void QuestGroup::Send() {
    // This must stay the last statement, because the row may be gone once the call returns.
    Core::questManager->CompleteQuest(_quest);
}
