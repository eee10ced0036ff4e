/*
 * Turns a panel type into a function that constructs the panel. Looking one up builds nothing, so
 * PanelManager can find out that a type is unavailable before it touches the open panel.
 * Conditions are tested during the lookup and not again when the maker runs, so a maker should be
 * used at once and not stored.
 */
#include "game/ui/panels/PanelFactory.h"

#include "game/collectibles/dressing/DecorConfigPanel.h"
#include "game/collectibles/dressing/HatConfigPanel.h"
#include "game/collectibles/dressing/ItemStorePanel.h"
#include "game/collectibles/toys/ToyConfigPanel.h"
#include "game/events/newspaper/PaperSelectPanel.h"
#include "game/events/quests/QuestListPanel.h"
#include "game/park/VivarSection.h"
#include "game/park/lots/travel/RegionSelectPanel.h"
#include "game/park/minimap/Minimap.h"
#include "game/services/store/StorePanel.h"
#include "game/ui/menus/CoinStatusPanel.h"
#include "game/ui/menus/CreditsPanel.h"
#include "game/ui/menus/MainMenuPanel.h"
#include "game/ui/menus/OptionsPanel.h"
#include "game/ui/menus/StatsPanel.h"

namespace {

// Constructor arguments are template parameters, which makes each instance a plain function
// without captures that fits PanelMaker. MakePanel<RegionSelectPanel, Travel::Air> makes a
// RegionSelectPanel from Travel::Air. Arguments must therefore be compile-time constants.
template <typename Kind, auto... arguments>
Panel* MakePanel() {
    return Make<Kind>(arguments...);
}

// The section is known only at run time, so MakePanel cannot carry it. The pointer is dereferenced
// without a test here; FindPanelMaker hands this function out only while an instance exists.
Panel* MakeMinimap() {
    return Make<Minimap>(*VivarSection::instance);
}

} // namespace

PanelMaker FindPanelMaker(PanelType panelType) {
    switch (panelType) {
    case PanelType::MainMenu: return MakePanel<MainMenuPanel>;
    case PanelType::Store: return MakePanel<StorePanel>;
    case PanelType::Options: return MakePanel<OptionsPanel>;
    case PanelType::Credits: return MakePanel<CreditsPanel>;
    case PanelType::RegionSelect: return MakePanel<RegionSelectPanel, Travel::Air>;
    case PanelType::SpaceRegionSelect: return MakePanel<RegionSelectPanel, Travel::Space>;
    case PanelType::Stats: return MakePanel<StatsPanel>;
    case PanelType::CoinStatus: return MakePanel<CoinStatusPanel>;
    case PanelType::PaperSelect: return MakePanel<PaperSelectPanel>;

    case PanelType::Minimap: return VivarSection::instance ? MakeMinimap : nullptr;

    case PanelType::HatConfig:
        // The config panels depend on a condition at the time of asking, and give null when it
        // fails, so ShowPanel then does nothing. The two item stores below have no such condition.
        return ItemConfigPanel::CanDress(HatConfigPanel::penData) ? MakePanel<HatConfigPanel> : nullptr;
    case PanelType::DecorConfig:
        return ItemConfigPanel::CanDress(DecorConfigPanel::penData) ? MakePanel<DecorConfigPanel> : nullptr;
    case PanelType::HatStore: return MakePanel<HatStorePanel>;
    case PanelType::DecorStore: return MakePanel<DecorStorePanel>;
    case PanelType::ToyConfig: return ToyConfigPanel::CanOpen() ? MakePanel<ToyConfigPanel> : nullptr;

    case PanelType::QuestList: return MakePanel<QuestListPanel>;

    // None and Cloud end up here.
    default: return nullptr;
    }
}
