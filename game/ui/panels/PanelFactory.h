#pragma once

#include "game/ui/panels/PanelType.h"

class Panel;

using PanelMaker = Panel* (*)();

/// Null for a kind that has no panel.
PanelMaker FindPanelMaker(PanelType panelType);
