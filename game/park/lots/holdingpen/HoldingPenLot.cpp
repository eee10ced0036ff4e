/*
 * Shows a random choice of the animals held for quests in a yard with a barn, and keeps a footer
 * of counts under it. Refresh throws away the animals on show and places new ones from the quest
 * manager's list; the constructor uses it for the first set. The footer works by polling and
 * rewrites its labels only when the number of quests differs from the last one shown.
 */
#include "game/park/lots/holdingpen/HoldingPenLot.h"

#include "framework/qv/QVListExtensions.h"
#include "framework/qv/QVRandom.h"
#include "framework/text/FLabel.h"
#include "game/app/Core.h"
#include "game/catalogue/items/Hatter.h"
#include "game/core/ConfigSayings.h"
#include "game/core/quests/QuestManager.h"
#include "game/core/style/Lighten.h"
#include "game/events/tutorial/Tutor.h"
#include "game/park/props/SpaceProps.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/widgets/MultiDualLabel.h"
#include "game/ui/widgets/SimpleButton.h"

using namespace Config;

namespace {

const CollidableData barnCD{.spritePath = "Region/HoldingPen/barn", .rect = {-27, -10, 54, 62}};
const CollidableData signCD{.spritePath = "Region/HoldingPen/sign", .rect = {-19, -5, 38, 22}};

// Bounds the search in Refresh. A yard without room ends up with fewer animals instead of looping
// forever.
constexpr int ANIMAL_TRIES = 999;

} // namespace

HoldingPenLot::HoldingPenLot(int index) : EnclosedLot(index) {
    const float wallHeight = LOT_VISIBLE_HEIGHT - WALKWAY_HEIGHT - 2;
    AddFloor("Region/Farm/bg/empty");
    AddBuildings();
    // The buildings come first, so that the search for free points can take them into account.
    Refresh();
    AddLeftWall(wallHeight);
    AddRightWall(wallHeight);
    AddFence();
    AddWalkway();
    AddWalkwayVisitors();
}

void HoldingPenLot::AddBuildings() {
    // Barn, sign and skyway all take their height from this. The sign also follows the barn's x,
    // but the skyway does not.
    constexpr float SKYWAY_Y = WALKWAY_HEIGHT + 78;
    const float barnX = LOT_WIDTH - 26;
    AddCollidable(barnCD, barnX, SKYWAY_Y - 16);
    AddCollidable(signCD, barnX - 42, SKYWAY_Y - 17);
    entityArea->Spawn<SpaceSkywayEntity>(entityArea, LOT_WIDTH - 16, SKYWAY_Y, 16.0f);
}

void HoldingPenLot::Refresh() {
    // The exchange empties _animals at once, while the temporary list keeps each animal alive
    // until the loop is over.
    for (AnimalEntity* animal : std::exchange(_animals, {}))
        entityArea->RemoveEntity(animal);

    std::vector<AnimalData*> unplaced = Core::questManager->GetHeldAnimalDataList();
    QVRandom::Shuffle(unplaced);
    // Shuffled before the cut, so a different selection can appear each time when more are held
    // than may be shown. The minimum keeps resize from adding null entries to a short list.
    unplaced.resize(std::min<std::size_t>(unplaced.size(), MAX_ANIMALS_VISUALLY_IN_HOLDING_PEN));
    for (int i = 0; i < ANIMAL_TRIES && !unplaced.empty(); i++) {
        // A try that finds no spot takes no animal off the list, so the same one is still waiting
        // for the next try.
        if (const auto spot = entityArea->FindFreePoint({10, 22, LOT_WIDTH - 20, LOT_HEIGHT - 44}, 1)) {
            auto* animal = Make<AnimalEntity>(Pop(unplaced), entityArea, spot->x, spot->y);
            animal->SetHat(Core::hatter->spaceHelmet);
            entityArea->AddEntity(_animals.emplace_back(animal));
        }
    }
}

std::string HoldingPenLot::GetVisitorSaying() const {
    return HOLDINGPAD_VISITOR_SAYINGS.GetRandomItem();
}

HoldingPenLotFooter::HoldingPenLotFooter()
    : _holdingLabel(AddBoldFirstTitle("", " ANIMALS READY FOR SPACE")),
      _questListButton(AddButton("Space reQuests", SimpleButtonColor::DarkBlue, 130, 0,
                                 [] { Core::panelManager->ShowPanel(PanelType::QuestList); })) {
    _questListButton->mainLabel->mainLabel->SetColor(Lighten(KJColors::SPACE_REQUESTS, 0.5f));
    _questListButton->AddSubLabel(Make<DualLabel>(KJFonts::SMALL, "", Lighten(KJColors::SPACE_REQUESTS, 0.5f, 0.8f)), 4,
                                  -3);
    // _numQuests is still empty and equals no number, so this first call fills both labels even
    // when there are no quests.
    HandleUpdate();
}

void HoldingPenLotFooter::HandleUpdate() {
    _questListButton->SetShouldBlink(!Tutor::HasDoneFirstQuestListTutorial());

    const std::size_t numQuests = Core::questManager->quests.size();
    if (std::exchange(_numQuests, numQuests) == numQuests)
        return;
    _questListButton->subLabel->SetText((numQuests > 0 ? std::to_string(numQuests) : "NONE") + " AVAILABLE");
    _holdingLabel->labels().front()->SetText(std::to_string(Core::questManager->GetHeldAnimalCount()));
    _holdingLabel->Align(0.5f);
}
