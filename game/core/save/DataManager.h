#pragma once

#include "game/core/save/OnceSaved.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ManageableData;
struct SaveReading;

/// Keeps a list of records in one save file. The backup holds the last text that loaded well, so it is written at a
/// load and never at a save, through the files' writer as a save is.
class DataManager {
public:
    /// Seconds of frame time between autosaves.
    static constexpr float SAVE_TIME = 30;
    /// The most that a save's reader takes, far above the 90 KB of a full park and the 128 KB of any pull. The store
    /// holds the cloud-save copy of both saves, and its bound is made from this.
    static constexpr std::size_t MAX_FILE_BYTES = platform::KeyValueStore::MAX_SAVE_BYTES;

    DataManager(std::string slug, std::vector<ManageableData*> records);

    /// Reads the main file for the next `LoadWithFallbacks`, so that a start reads every main file before any load
    /// writes. One that is there and cannot be read stops the start: this throws one line that names it and why.
    void ReadMainFile();
    /// Tries the main file, the backup, then `cloudCopy`. Each file that was read and does not load is set aside
    /// before the next is tried, so that no save replaces it; if none loads, the records take their defaults. A main
    /// file that is there and cannot be read stops the start, as `ReadMainFile` says, and a backup so stays as it is.
    void LoadWithFallbacks(std::string_view cloudCopy);
    /// Without a main file, the backup is read in its place. A file that cannot be read stays as it is, and this run
    /// writes none of it.
    void LoadDataFromFile(bool shouldLoadAltFile);
    /// Sets `wasDataCorrupt`, and gives the records their defaults if it is true.
    void LoadDataFromString(std::string_view dataString, bool loadedFromAltFile);
    /// The same, of a text that was read before for these records, from elsewhere than the files.
    void Load(SaveReading reading, bool loadedFromAltFile);
    /// Whether `LoadDataFromString` would accept the text, or `Load` the reading.
    bool CanLoad(std::string_view dataString) const;
    bool CanLoad(const SaveReading& reading) const;
    /// In their order, to read a text for the records on any thread.
    std::vector<std::string> recordSlugs() const;
    void LoadDefaults();
    void InitOnTimeRewind();

    /// Counts down to the autosave.
    void Update();
    /// Hands the text to the file's writer thread and to `copyMainFile`. A failure is logged, and the next save tries
    /// again.
    void SaveDataToFile();
    std::string GetSaveDataString() const;
    /// Deletes both files, the backup first, with the copies set aside and what killed writes left. Stops at the first
    /// failure. The records stay as they are.
    platform::FileResult Clear();
    /// The backup's name, then the main file's.
    std::array<std::string, 2> FileNames() const { return {FileName(true), FileName(false)}; }

    const std::string slug;
    /// Receives the slug and the text of every main file written, never of a backup: the online side keeps the
    /// cloud-save copy with it. The text is shared with the file's writer thread.
    std::function<void(std::string_view slug, const std::shared_ptr<const std::string>& text)> copyMainFile;
    /// What waits for the main file to hold the records. Every load drops it.
    OnceSaved onceSaved;
    bool wasDataCorrupt = false;
    bool mainFileExists = false;
    bool altFileExists = false;
    /// What was wrong with each file, for the corrupt-save report.
    std::string mainCorruptDataString;
    std::string altCorruptDataString;

private:
    std::string FileName(bool isAltFile) const;
    void Take(SaveReading reading, bool loadedFromAltFile, bool isReadFromFile);
    void NoteCorruption(std::string_view dataString, bool loadedFromAltFile);
    void SetAsideDamagedFile(bool isAltFile) const;

    std::vector<ManageableData*> _records;
    float _timeUntilSave = SAVE_TIME;
    mutable std::size_t _lastSaveSize = 0;
    /// What `ReadMainFile` read, until the load takes it.
    std::optional<platform::FileResult> _mainRead;
    /// The backup, as the load of the main file read it, until it is known whether the main file loads.
    std::optional<platform::FileResult> _altRead;
    /// Of the main file, then the backup: whether its last read gave its bytes, which are damaged when they do not
    /// load.
    std::array<bool, 2> _isReadWhole = {};
};
