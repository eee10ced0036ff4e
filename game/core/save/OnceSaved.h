#pragma once

#include "platform/storage/WriteWatch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Holds back what would tell the world outside of a save file about its records, such as the acknowledgement of a
/// gift that the park holds, until the disk holds them too. A deed runs once a write of the file that counts for it has
/// landed, which the game sees in the next frame at the earliest; a failed write counts for nothing, and a later one
/// that lands carries what it held back. When the records are replaced before, by a load, the deeds that wait are
/// dropped, as what they told of is gone.
class OnceSaved {
public:
    using Deed = std::function<void()>;

    explicit OnceSaved(std::string file) : _file(std::move(file)) {}

    /// Once a write of the file handed over from now on has landed: for what has changed in the records since the last
    /// one. `dropped` runs instead if the records are replaced before.
    void AfterNextWrite(Deed deed, Deed dropped = nullptr);
    /// Once the file's last write handed over, or a later one, has landed: for what the records held already then. At
    /// once when it has, or when they were read from the file and none has been handed over since. `ended` runs once
    /// that first write that counts has ended, whether it landed or failed, or when the records are replaced before;
    /// the deed may still wait then, for a later write.
    void AfterLastWrite(Deed deed, Deed ended = nullptr);
    /// Once the disk holds what the records held when they were loaded and hold still: at once when they were read
    /// from the file, since every write after holds it too, whatever became of that write; else once a write handed
    /// over since has landed.
    void AfterLoadedRecords(Deed deed);

    /// After each write of the file handed over.
    void HandleWrite() { Follow(); }
    /// The records were loaded anew, either as read from the file, which holds them then, or from elsewhere.
    void HandleReplaced(bool isReadFromFile);
    /// Runs the deeds whose writes have landed. Once a frame.
    void Update();
    /// At a pause and after the quit's save, either of which may be the last: waits for the last write, if a deed
    /// waits for it, and runs what it carries.
    void Settle();

private:
    struct Waiting {
        /// The first write number that counts.
        std::uint64_t from;
        Deed deed;
        Deed dropped;
        /// Runs once the write `from` has ended, and then is let go.
        Deed ended;
    };

    /// While a deed waits for the last write, watches it, so that the scripted host waits for it before a frame. A
    /// file of which nothing is on its way keeps nothing busy.
    void Follow();

    const std::string _file;
    std::vector<Waiting> _waiting;
    /// No write before this number holds the records that are loaded now.
    std::uint64_t _recordsFrom = 0;
    std::optional<platform::WriteWatch> _lastWrite;
};
