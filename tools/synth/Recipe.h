#pragma once

#include "tools/synth/Instrument.h"
#include "tools/synth/Mastering.h"

namespace synth {

/// Renders a `.sound` file. Effects are mono, because a stereo clip cannot be panned.
Channels RenderRecipe(const Source& source, const InstrumentBank& bank);

} // namespace synth
