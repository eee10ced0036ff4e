/*
 * Queues deeds, each with the number of the first write that may release it, and asks the files
 * for the outcome of that write. `Update` runs what has landed and keeps the rest, while a load
 * empties the queue through `HandleReplaced`. Whatever changes the queue or hands over a write
 * ends in `Follow`, which renews the watch on the last write.
 */
#include "game/core/save/OnceSaved.h"

#include <algorithm>

using platform::Files;
using platform::WriteOutcome;

void OnceSaved::AfterNextWrite(Deed deed, Deed dropped) {
    _waiting.push_back({Files::Get().LastWriteOf(_file) + 1, std::move(deed), std::move(dropped), nullptr});
    Follow();
}

void OnceSaved::AfterLastWrite(Deed deed, Deed ended) {
    // After a load from elsewhere, a write handed over earlier holds the old records: with 4 as
    // the last write, `_recordsFrom` is 5, so the landing of 4 does not count.
    const std::uint64_t from = std::max(Files::Get().LastWriteOf(_file), _recordsFrom);
    const WriteOutcome outcome = Files::Get().Outcome(_file, from);
    if (outcome == WriteOutcome::Pending) {
        _waiting.push_back({from, std::move(deed), nullptr, std::move(ended)});
        return Follow();
    }
    if (outcome == WriteOutcome::Landed)
        deed();
    else
        _waiting.push_back({from, std::move(deed), nullptr, nullptr});
    // The write has ended here either way, so a deed queued after a failure carries no `ended`
    // that would run twice.
    if (ended)
        ended();
    Follow();
}

void OnceSaved::AfterLoadedRecords(Deed deed) {
    if (Files::Get().Outcome(_file, _recordsFrom) == WriteOutcome::Landed)
        return deed();
    _waiting.push_back({_recordsFrom, std::move(deed), nullptr, nullptr});
    Follow();
}

void OnceSaved::HandleReplaced(bool isReadFromFile) {
    _recordsFrom = isReadFromFile ? 0 : Files::Get().LastWriteOf(_file) + 1;
    // The queue is emptied before the callbacks run, so that a deed they add is kept and does not
    // disturb the loop.
    std::vector<Waiting> dropped = std::exchange(_waiting, {});
    _lastWrite.reset();
    for (const Waiting& waiting : dropped) {
        for (const Deed& told : {waiting.dropped, waiting.ended}) {
            if (told)
                told();
        }
    }
}

void OnceSaved::Update() {
    // Callbacks are gathered first, as one that adds a deed would change the queue during the
    // erase. An `ended` is taken out of its entry, which may stay after a failed write.
    std::vector<Deed> due;
    std::erase_if(_waiting, [&](Waiting& waiting) {
        const WriteOutcome outcome = Files::Get().Outcome(_file, waiting.from);
        if (outcome != WriteOutcome::Pending && waiting.ended)
            due.push_back(std::exchange(waiting.ended, nullptr));
        if (outcome != WriteOutcome::Landed)
            return false;
        due.push_back(std::move(waiting.deed));
        return true;
    });
    Follow();
    // In the order they were held back; one may hold back another.
    for (const Deed& deed : due)
        deed();
}

void OnceSaved::Settle() {
    if (_waiting.empty())
        return;
    if (const std::uint64_t last = Files::Get().LastWriteOf(_file))
        (void)Files::Get().AwaitOutcome(_file, last);
    // Runs even when no write was awaited, for outcomes that no frame has seen yet.
    Update();
}

void OnceSaved::Follow() {
    const std::uint64_t last = Files::Get().LastWriteOf(_file);
    if (_waiting.empty() || last == 0 || Files::Get().Outcome(_file, last) != WriteOutcome::Pending)
        _lastWrite.reset();
    else
        _lastWrite.emplace(_file, last);
}
