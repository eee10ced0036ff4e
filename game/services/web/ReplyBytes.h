#pragma once

#include <cstddef>

/// The longest reply of each kind that the game takes; a longer one fails as the server being unreachable does. The
/// game thread reads a reply in the frame that receives it, at some 40 ms a megabyte of the densest text, so each
/// leaves ample room above the largest real reply and no more. `LargestReplies` in `vivar-bench` measures the frame
/// of each at its limit.
namespace ReplyBytes {

/// An identity, a version, an acknowledgement, a report: a few hundred bytes.
inline constexpr std::size_t SHORT = 16 << 10;
/// A pull holds both save texts, escaped twice: some 90 KB for the largest park, of 84 full pens with hats,
/// decorations and saved layouts. The frame that reads it allows little more (docs/performance.md).
inline constexpr std::size_t SAVE = 128 << 10;
/// A gift takes some 250 bytes, and an inbox holds a few.
inline constexpr std::size_t GIFTS = 32 << 10;
/// The news is a few items of a screen's text each, and the store file a few hundred bytes.
inline constexpr std::size_t NEWS = 32 << 10;
inline constexpr std::size_t STORE = 16 << 10;

} // namespace ReplyBytes
