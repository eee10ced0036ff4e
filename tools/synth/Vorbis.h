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

/// Every frame that a decoder gives for the file, as libvorbisfile trims them.
Channels DecodeVorbis(const std::string& file);

} // namespace synth
