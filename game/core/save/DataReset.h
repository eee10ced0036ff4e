#pragma once

#include "platform/storage/Files.h"

/// Deletes all of the game's data, all or nothing: every value of the key-value store, whose cloud-save copy would
/// bring the park back, both save files of both data managers, their backups, the copies set aside and what killed
/// writes left. The write that empties the store also marks the reset, so that a start after a crash finishes it.
namespace DataReset {

/// On a failure the park is saved again as it was, and the error is given. The records are never touched: the caller
/// reloads them once this has worked.
platform::FileResult DeleteAll();

/// At a start, before the saves are read: finishes a reset that was cut short. False when something of the old park
/// could not be deleted, which must then not be loaded.
bool FinishInterrupted();

} // namespace DataReset
