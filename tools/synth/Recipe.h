#pragma once

#include "tools/synth/Instrument.h"
#include "tools/synth/Mastering.h"

namespace synth {

/// Renders a `.sound` file. Effects are mono, because a stereo clip cannot be panned.
Channels RenderRecipe(const Source& source, const InstrumentBank& bank);

/// Whether the game plays the effect round and round, so that its end must join its start.
bool IsLoopRecipe(const Source& source);

} // namespace synth
