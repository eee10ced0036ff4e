#pragma once

#include "tools/synth/Mastering.h"

namespace synth {

/// The quality that a track of the game's music starts from. It is raised a step at a time until the decoded loop
/// is as clean as its score: no peak above 0.9, and a seam no sharper than the music just before it.
constexpr float LOWEST_MUSIC_QUALITY = 0;

/// A loop as an Ogg Vorbis file, which decodes to exactly the frames of `channels` and joins its end to its start
/// as smoothly as any two frames within: the encoder hears the loop go on past both ends, and granule positions
/// tell the decoder which frames are the loop.
/// Throws `std::runtime_error` when no quality keeps the loop clean, as when it has a seam of its own.
std::string EncodeVorbisLoop(const Channels& channels);

/// An effect at least this long is held compressed by the game; a shorter one plays from memory, so that it starts
/// at once.
constexpr std::size_t SHORTEST_COMPRESSED_EFFECT = SAMPLE_RATE / 2;

/// A one-shot effect as an Ogg Vorbis file of exactly the frames of `channels`, at the lowest quality that keeps it as
/// clean as it was rendered: no peak above 0.9, no offset, and silence at either end.
/// Throws `std::runtime_error` when no quality does.
std::string EncodeVorbisEffect(const Channels& channels);

/// Every frame that a decoder gives for the file, as libvorbisfile trims them.
Channels DecodeVorbis(const std::string& file);

} // namespace synth
