/*
 * Reads instruments from source lines and plays notes on them. An instrument line opens a new
 * entry, and each wave line after it adds a layer to that entry. Playing sums the layers from the
 * first sample on, so a note lasts as long as its longest layer.
 */
#include "tools/synth/Instrument.h"

namespace synth {

Samples Instrument::Play(Note note, Random& random) const {
    Samples sound;
    for (const Layer& layer : layers)
        MixInto(sound, Render(layer, note, random), 0, 1);
    return sound;
}

InstrumentBank::InstrumentBank(const Source& source) {
    Instrument* current = nullptr;
    source.ForEachLine([&](std::string_view keyword, Words rest) {
        if (keyword == "instrument") {
            const auto [entry, isNew] = _instruments.try_emplace(std::string(Only(rest)));
            if (!isNew)
                throw SyntaxError("there already is an instrument", entry->first);
            // Map entries do not move when others are added, so the pointer holds.
            current = &entry->second;
            return;
        }
        auto layer = Layer::OfWave(keyword);
        if (!layer || !current)
            throw SyntaxError("expected an instrument or one of its waves, found", keyword);
        // Applied in order, so a later word replaces an earlier one with the same key.
        for (const auto setting : rest)
            layer->Set(setting);
        current->layers.push_back(*layer);
    });
}

const Instrument& InstrumentBank::Find(std::string_view name) const {
    const auto found = _instruments.find(name);
    if (found == _instruments.end())
        throw SyntaxError("unknown instrument", name);
    return found->second;
}

} // namespace synth
