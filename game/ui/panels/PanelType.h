#pragma once

/// The kinds by which panels are opened.
enum class PanelType {
    None,
    MainMenu,
    Store,
    Options,
    Credits,
    Stats,
    CoinStatus,
    Minimap,
    RegionSelect,
    PaperSelect,
    HatConfig,
    HatStore,
    ToyConfig,
    Cloud,
    QuestList,
    SpaceRegionSelect,
    DecorConfig,
    DecorStore,
};
