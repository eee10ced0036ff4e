#pragma once

#include "tools/synth/Layer.h"

#include <map>

namespace synth {

/// Layers that sound together for each note.
struct Instrument {
    std::vector<Layer> layers;

    Samples Play(Note note, Random& random) const;
};

/// The named instruments that scores and effects share.
class InstrumentBank {
public:
    explicit InstrumentBank(const Source& source);

    const Instrument& Find(std::string_view name) const;

private:
    std::map<std::string, Instrument, std::less<>> _instruments;
};

} // namespace synth
