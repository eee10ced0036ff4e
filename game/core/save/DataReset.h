#pragma once

#include "platform/storage/Files.h"

/// Deletes all of the game's data, all or nothing: every value of the key-value store, whose cloud-save copy would
/// bring the park back, both save files of both data managers, their backups, the copies set aside and what killed
/// writes left. Those files are first moved aside under other names, which needs no free space, so that a failure
/// until the old park is given up can put each of them back. The write that empties the store gives it up, and marks
/// the reset, so that a start after a crash deletes what is aside and nothing else.
namespace DataReset {

/// On a failure the park is as it was, on the disk too, and the error is given. Once the store is written, what is
/// aside and cannot be deleted is left to the next start, and this succeeds. The records are never touched: the
/// caller reloads them once this has worked.
platform::FileResult DeleteAll();

/// What a start found of a reset cut short.
enum class Found {
    /// None, or one that had not yet given the old park up, whose files are back in their places.
    Nothing,
    /// One that had given the old park up: the saves hold the new park, if anything. Deleted of the old, or left for
    /// the next start, is only what is aside, which no start reads.
    NewPark,
    /// A reset of an older build, which deleted the files where they lay, and some of them could not be deleted now:
    /// what they hold is the old park, so no save must be read.
    OldParkInTheWay,
};

/// At a start, before the saves are read: puts back or deletes what a reset cut short left aside.
Found FinishInterrupted();

/// After the saves of a start that found `NewPark` are read: forgets the sync salt, as the reset does, unless the new
/// park has a player id of its own, and so the salt that came with it.
void ForgetOldSalt();

} // namespace DataReset
