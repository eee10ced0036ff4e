#include "game/core/save/DataManager.h"

#include "game/core/GameState.h"
#include "game/core/save/ManageableData.h"
#include "game/core/save/SaveReading.h"
#include "game/core/save/SaveText.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

using platform::Files;

} // namespace

DataManager::DataManager(std::string slug, std::vector<ManageableData*> records)
    : slug(std::move(slug)), onceSaved(FileName(false)), _records(std::move(records)) {}

void DataManager::ReadMainFile() {
    // What is there and cannot be read may hold the newest park: the start stops before anything is written over it.
    if (!_mainRead)
        _mainRead = Files::Get().ReadOrSetAside(FileName(false), MAX_FILE_BYTES, platform::IfUnreadable::StopTheStart);
}

void DataManager::LoadWithFallbacks(std::string_view cloudCopy) {
    ReadMainFile();
    // Each file that does not load is kept aside before the next is tried: what loads in its place is saved over it.
    LoadDataFromFile(false);
    if (wasDataCorrupt && mainFileExists) {
        SetAsideDamagedFile(false);
        LoadDataFromFile(true);
    }
    if (wasDataCorrupt && altFileExists)
        SetAsideDamagedFile(true);
    if (wasDataCorrupt && !cloudCopy.empty())
        LoadDataFromString(cloudCopy, false);
}

void DataManager::LoadDataFromFile(bool shouldLoadAltFile) {
    Files& files = Files::Get();
    // What is unfit, a folder or a pipe, is set aside before a save of the file could replace it, even when the backup
    // loads in its place; what is there and cannot be read is held, and no save of this run replaces it.
    platform::FileResult read;
    if (!shouldLoadAltFile) {
        read = _mainRead ? std::move(*std::exchange(_mainRead, std::nullopt))
                         : files.ReadOrSetAside(FileName(false), MAX_FILE_BYTES);
        mainFileExists = !read.isMissing;
        // Read once, while it is not known whether the main file loads.
        _altRead.reset();
        if (read)
            _altRead = files.Read(FileName(true), MAX_FILE_BYTES);
    }
    const bool isAltFile = shouldLoadAltFile || !mainFileExists;
    if (isAltFile) {
        // In place of a main file that is not there or does not load, the backup may be the only park there is: one
        // that cannot be read stops the start, as the main file does, and no new park is played over it.
        read = _altRead ? files.SetAsideIfUnfit(FileName(true), std::move(*std::exchange(_altRead, std::nullopt)),
                                                platform::IfUnreadable::StopTheStart)
                        : files.ReadOrSetAside(FileName(true), MAX_FILE_BYTES, platform::IfUnreadable::StopTheStart);
        altFileExists = !read.isMissing;
    }
    SaveReading reading{std::move(read.bytes), recordSlugs()};
    // The backup that the load of a main file writes must not replace one that could not be read, nor a folder or a
    // pipe. That of a main file that does not load is read in its place; where it cannot be, the start stops before
    // anything is set aside.
    if (const bool canLoad = CanLoad(reading); _altRead && (canLoad || _altRead->isUnanswered))
        (void)files.SetAsideIfUnfit(FileName(true), std::move(*std::exchange(_altRead, std::nullopt)),
                                    canLoad ? platform::IfUnreadable::Hold : platform::IfUnreadable::StopTheStart);
    _isReadWhole[isAltFile ? 1 : 0] = static_cast<bool>(read);
    Take(std::move(reading), isAltFile, true);
}

void DataManager::LoadDataFromString(std::string_view dataString, bool loadedFromAltFile) {
    Load({std::string(dataString), recordSlugs()}, loadedFromAltFile);
}

void DataManager::Load(SaveReading reading, bool loadedFromAltFile) {
    Take(std::move(reading), loadedFromAltFile, false);
}

void DataManager::Take(SaveReading reading, bool loadedFromAltFile, bool isReadFromFile) {
    wasDataCorrupt = !CanLoad(reading);
    if (wasDataCorrupt) {
        NoteCorruption(reading.text, loadedFromAltFile);
        LoadDefaults();
        onceSaved.HandleReplaced(isReadFromFile);
        return;
    }
    onceSaved.HandleReplaced(isReadFromFile);

    bool hadSecrets = false;
    for (std::size_t i = 0; ManageableData * record : _records) {
        std::optional<Json>& json = reading.members[i++];
        if (!json) {
            record->InitDefault();
            continue;
        }
        if (json->is_null())
            *json = Json::object();
        record->InitWithJSON(*json);
        if (record->RemoveSecrets(*json)) {
            reading.file[record->slug] = SaveText::Write(*json);
            hadSecrets = true;
        }
    }
    // Through the writer, as a save, so that a load never waits for the disk. It may land after a save of the main file
    // that was waiting already, whose place in line that save keeps; the main file is what the next start reads.
    if (!loadedFromAltFile || hadSecrets) {
        const std::string backup = FileName(true);
        // A folder under the backup's name, which a good main file leaves unread, would fail every write of it.
        if (Files::Get().IsFolder(backup))
            (void)Files::Get().SetAside(backup, fmt::format("{} is a folder", backup));
        Files::Get().WriteLater(backup, hadSecrets ? SaveText::Write(reading.file) : std::move(reading.text),
                                MAX_FILE_BYTES);
    }
    GameState::RecalculateTimelessAnimalAvailability();
}

bool DataManager::CanLoad(std::string_view dataString) const {
    return CanLoad({std::string(dataString), recordSlugs()});
}

bool DataManager::CanLoad(const SaveReading& reading) const {
    // A reading for another manager's records would give these the wrong objects.
    if (!reading.file.is_object() || reading.members.size() != _records.size())
        return false;
    for (std::size_t i = 0; i < _records.size(); i++) {
        if (reading.members[i] && !_records[i]->CanLoad(*reading.members[i]))
            return false;
    }
    return true;
}

std::vector<std::string> DataManager::recordSlugs() const {
    std::vector<std::string> slugs;
    for (const ManageableData* record : _records)
        slugs.push_back(record->slug);
    return slugs;
}

void DataManager::LoadDefaults() {
    onceSaved.HandleReplaced(false);
    std::ranges::for_each(_records, &ManageableData::InitDefault);
    GameState::RecalculateTimelessAnimalAvailability();
}

void DataManager::InitOnTimeRewind() {
    std::ranges::for_each(_records, &ManageableData::InitOnTimeRewind);
}

void DataManager::Update() {
    _timeUntilSave -= platform::FrameClock::Get().deltaTime();
    if (_timeUntilSave <= 0)
        SaveDataToFile();
}

void DataManager::SaveDataToFile() {
    _timeUntilSave = SAVE_TIME;
    // A main file that could be neither read nor set aside may hold a newer park than the one loaded instead.
    if (Files::Get().WhyHeld(FileName(false)))
        return;
    // The copy keeps the same text, and the writer's thread makes the file's bytes from it.
    auto text = std::make_shared<const std::string>(GetSaveDataString());
    if (copyMainFile)
        copyMainFile(slug, text);
    Files::Get().WriteLater(
        FileName(false), [text] { return *text; }, MAX_FILE_BYTES, platform::FileAccess::Default);
    onceSaved.HandleWrite();
}

std::string DataManager::GetSaveDataString() const {
    std::string file;
    // Most saves are as long as the one before, or a little longer, and the text is then made without growing.
    file.reserve(_lastSaveSize + _lastSaveSize / 8);
    {
        SaveText::Writer writer(file);
        writer.Append("{");
        for (bool isFirst = true; const ManageableData* record : _records) {
            if (!std::exchange(isFirst, false))
                writer.Append(",");
            writer.String(record->slug);
            writer.Append(":");
            writer.Quoted([record](SaveText::Writer& text) { record->WriteText(text); });
        }
        writer.Append("}");
    }
    _lastSaveSize = file.size();
    return file;
}

platform::FileResult DataManager::Clear() {
    // The backup goes first, as a start without the main file loads the backup in its place.
    for (const bool isAltFile : {true, false}) {
        const std::string name = FileName(isAltFile);
        platform::FileResult deleted = Files::Get().DeleteLeftovers(name);
        if (deleted)
            deleted = Files::Get().Delete(name);
        if (!deleted)
            return deleted;
    }
    return {};
}

std::string DataManager::FileName(bool isAltFile) const {
    return slug + (isAltFile ? "_alt.data" : ".data");
}

void DataManager::NoteCorruption(std::string_view dataString, bool loadedFromAltFile) {
    std::string& diagnostic = loadedFromAltFile ? altCorruptDataString : mainCorruptDataString;
    const std::string_view file = loadedFromAltFile ? "ALT FILE" : "MAIN FILE";
    if (!dataString.empty())
        diagnostic = fmt::format("{} CORRUPT STR: {}", file, dataString);
    else if (loadedFromAltFile ? altFileExists : mainFileExists)
        diagnostic = fmt::format("{} EXISTS BUT EMPTY", file);
}

void DataManager::SetAsideDamagedFile(bool isAltFile) const {
    // Only a file whose bytes were read is damaged: what is unfit was set aside at its read, and what could not be read
    // stays. Copied, a link stays for the next save; a file copied to a full disk is moved instead.
    const std::string name = FileName(isAltFile);
    if (_isReadWhole[isAltFile ? 1 : 0])
        (void)Files::Get().SetAside(name, fmt::format("{} could not be loaded", name), MAX_FILE_BYTES);
}
