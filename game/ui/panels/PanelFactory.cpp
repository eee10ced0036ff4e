#include "game/ui/panels/PanelFactory.h"

#include "game/park/VivarSection.h"
#include "game/park/lots/travel/RegionSelectPanel.h"
#include "game/park/minimap/Minimap.h"
#include "game/ui/menus/CoinStatusPanel.h"
#include "game/ui/menus/CreditsPanel.h"
#include "game/ui/menus/MainMenuPanel.h"
#include "game/ui/menus/OptionsPanel.h"
#include "game/ui/menus/StatsPanel.h"

namespace {

template <typename Kind, auto... arguments>
Panel* MakePanel() {
    return Make<Kind>(arguments...);
}

Panel* MakeMinimap() {
    return Make<Minimap>(*VivarSection::instance);
}

} // namespace

PanelMaker FindPanelMaker(PanelType panelType) {
    switch (panelType) {
    case PanelType::MainMenu: return MakePanel<MainMenuPanel>;
    case PanelType::Options: return MakePanel<OptionsPanel>;
    case PanelType::Credits: return MakePanel<CreditsPanel>;
    case PanelType::RegionSelect: return MakePanel<RegionSelectPanel, Travel::Air>;
    case PanelType::SpaceRegionSelect: return MakePanel<RegionSelectPanel, Travel::Space>;
    case PanelType::Stats: return MakePanel<StatsPanel>;
    case PanelType::CoinStatus: return MakePanel<CoinStatusPanel>;

    case PanelType::Minimap:
        return VivarSection::instance ? MakeMinimap : nullptr;

        // TODO(dressing): HatConfig, HatStore, DecorConfig, DecorStore, ToyConfig

        // TODO(newspaper): PaperSelect

        // TODO(quests): QuestList

        // TODO(store): Store

    default: return nullptr;
    }
}
