/*
 * Lays out the quest screen: a heading with the player's space coins, a strip of the animals now
 * held, and a row for each open quest. Refresh reads the quest manager again and rebuilds the
 * strip and the rows, while the heading stays as the constructor made it. It has to be called
 * whenever the held animals or the quests change, because neither part follows them by itself. The
 * strip scrolls by itself inside a panel that can scroll too, so each update tells the panel
 * whether the strip is being dragged.
 */
#include "game/events/quests/QuestListPanel.h"

#include "game/app/Core.h"
#include "game/catalogue/AnimalPedia.h"
#include "game/collectibles/CountLabel.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/KJFonts.h"
#include "game/events/quests/QuestGroup.h"
#include "game/events/tutorial/Tutor.h"
#include "game/ui/plots/PlotScroller.h"
#include "game/ui/widgets/AnimalIcon.h"
#include "game/ui/widgets/CurrencyLabels.h"
#include "game/ui/widgets/DualLabel.h"
#include "game/ui/widgets/Placing.h"
#include "game/ui/widgets/Well.h"

namespace {

/// The bands run past both sides of the screen.
constexpr float OVERHANG = 10;
// The centre of the first row. With a row height of 50 its top is at -96, just below the dark
// frame, which is centred on -66 and 56 high and so ends at -94.
constexpr float FIRST_ROW_Y = -121;

/// One kind in the strip, and how many of it are held.
class HoldingPenPlot final : public Plot {
public:
    HoldingPenPlot(const AnimalData* animal, int count, int index) : Plot(index) {
        AddNew<FSprite>("Explore/" + animal->region->slug + "/PlotBG");
        Place<AnimalBigFlatIcon>(this, {0, 4}, animal);
        Place<CountLabel>(this, {0, -13})->SetCount(count);
    }
};

} // namespace

QuestListPanel::QuestListPanel() : Panel(PanelType::QuestList) {
    extraHeight = 250;
    SetupFullWidth("Quests/QuestListBG");
    AddHeading();
    // Must exist before Refresh, which empties and refills it.
    _rows = contentContainer->AddNew<FContainer>();
    Refresh();
    Tutor::DoFirstQuestListTutorial();
}

void QuestListPanel::AddHeading() {
    Place<DualLabel>(contentContainer, {0, -15}, KJFonts::MEDIUM_BOLD, "Space reQuests", KJColors::SPACE_REQUESTS)
        ->SetScale(1.5f);
    Place<SpaceCoinsPrefixLabel>(contentContainer, {0, -30}, "You have ");

    PlaceDarkFrame(contentContainer, {0, -66}, {width + OVERHANG, 56}, 0.8f);
    Place<DualLabel>(contentContainer, {0, -45}, KJFonts::SMALL_NARROW,
                     "ANIMALS READY FOR SPACE:", Color{0.3f, 0.5f, 1, 0.5f}, Color{0, 0, 0, 0.5f});
}

void QuestListPanel::Refresh() {
    RefreshHeldAnimals();
    RefreshRows();
}

void QuestListPanel::RefreshHeldAnimals() {
    std::vector<Ref<Plot>> plots;
    for (const AnimalData* animal : Core::animalPedia->allAnimals) {
        // Kinds with none held are left out. The index is the number of plots so far, so it runs
        // 0, 1, 2 without gaps whatever was skipped.
        if (const int count = Core::questManager->GetHeldCount(animal); count > 0)
            plots.emplace_back(Make<HoldingPenPlot>(animal, count, static_cast<int>(plots.size())));
    }

    // Read before the old strip is let go. The first build has no strip yet and starts at 0.
    const float scroll = _holdingPenScroller ? _holdingPenScroller->GetScroll() : 0;
    contentContainer->RemoveChild(_holdingPenScroller);
    _holdingPenScroller =
        Place<PlotScroller>(contentContainer, {0, -72}, width, std::move(plots), PlotStyle{.shouldHighlight = false});
    _holdingPenScroller->SetScroll(scroll);
}

void QuestListPanel::RefreshRows() {
    _rows->RemoveAllChildren();
    float rowY = FIRST_ROW_Y;
    for (Quest* quest : Core::questManager->quests) {
        Place<QuestGroup>(_rows, {0, rowY}, quest, width + OVERHANG);
        rowY -= QuestGroup::HEIGHT;
    }
    if (Core::questManager->quests.empty())
        Place<DualLabel>(_rows, {0, -135}, KJFonts::MEDIUM, "No reQuests available.\n\nCheck back soon!");

    // After the loop rowY is one row past the last, so half a height up from it is the last row's
    // lower edge, and 6 more is margin. Three quests leave rowY at -271, the edge at -246 and
    // bottomY at -252.
    const float bottomY = rowY + QuestGroup::HEIGHT / 2 - 6;
    EnableScrolling(-bottomY - height);
}

void QuestListPanel::HandleUpdate() {
    // Set before the panel's own update, so that it works with this frame's state of the strip and
    // not the last one's.
    isOtherThingDragging = _holdingPenScroller->isDragging();
    Panel::HandleUpdate();
}
