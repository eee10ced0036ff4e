#include "game/ui/panels/PanelFactory.h"

#include "game/ui/menus/MainMenuPanel.h"

namespace {

template <typename Kind, auto... arguments>
Panel* MakePanel() {
    return Make<Kind>(arguments...);
}

} // namespace

PanelMaker FindPanelMaker(PanelType panelType) {
    switch (panelType) {
    case PanelType::MainMenu:
        return MakePanel<MainMenuPanel>;

        // TODO(menus): Options, Credits, Stats, CoinStatus

        // TODO(park): Minimap

        // TODO(hangar): RegionSelect, SpaceRegionSelect

        // TODO(dressing): HatConfig, HatStore, DecorConfig, DecorStore, ToyConfig

        // TODO(newspaper): PaperSelect

        // TODO(quests): QuestList

        // TODO(store): Store

    default: return nullptr;
    }
}
