/*
 * Keeps typed values in a map in memory and mirrors the whole map as one JSON object through
 * `Files`. The constructor loads that object; after it, each change sets a flag that `Save`
 * answers on the calling thread and `Flush`, by way of `SaveLater`, on the writer's. A write
 * handed over clears the flag at once, so its failure comes back through `TakeFailedWrite` in a
 * later `Flush`. Copies of the map share the strings made later, so such a string is made once for
 * all of them.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr int FLUSHES_BETWEEN_RETRIES = 300;

// A template, as the map's type is private to the store and can be deduced here but not named.
template <typename Values>
std::string StoreText(const Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        json[key] = std::visit(
            [](const auto& held) {
                // Holds for the shared pointer to a string made later, as the other types have no
                // `->`.
                if constexpr (requires { held->text(); })
                    return nlohmann::json(held->text());
                else
                    return nlohmann::json(held);
            },
            value);
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

KeyValueStore::KeyValueStore(Files& files) : _files(files) {
    // One that is there and cannot be read may hold every value: the start stops, and it stays as it is.
    const FileResult read = _files.ReadOrSetAside(FILE_NAME, MAX_FILE_BYTES, IfUnreadable::StopTheStart);
    if (read && !Load(read.bytes)) {
        (void)_files.SetAside(FILE_NAME, fmt::format("{} holds no values", FILE_NAME));
        return;
    }
    // Where another user owns it, its next write makes it the player's.
    if (read && !_files.KeepToOwner(FILE_NAME))
        MarkChanged();
}

// The type must match exactly: an int 3 read as a float gives the fallback.
template <typename T>
T KeyValueStore::Find(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Find(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Find(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string fallback) const {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        if (const auto* later = std::get_if<std::shared_ptr<const LaterString>>(&found->second))
            return (*later)->text();
    }
    return Find(key, std::move(fallback));
}

void KeyValueStore::SetStringLater(std::string_view key, std::function<std::string()> make) {
    Set(key, std::make_shared<const LaterString>(std::move(make)));
}

// A second thread that asks meanwhile waits for the first. Dropping `_make` frees what it
// captured.
const std::string& KeyValueStore::LaterString::text() const {
    std::call_once(_once, [this] {
        _text = _make();
        _make = nullptr;
    });
    return _text;
}

// Equal means the same type and value: int 3 over int 3 changes nothing, float 3 over it does.
// Strings made later compare by pointer, so a new one counts as a change without being made.
void KeyValueStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value)
        return;
    if (found != _values.end()) {
        // A string made later is large, and the writer's thread lets it go.
        if (auto* later = std::get_if<std::shared_ptr<const LaterString>>(&found->second))
            _replaced.push_back(std::move(*later));
    }
    _values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0)
        MarkChanged();
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    MarkChanged();
}

KeyValueStore::Contents KeyValueStore::contents() const {
    return Contents(_values);
}

void KeyValueStore::Restore(Contents contents) {
    _values = std::move(contents._values);
    MarkChanged();
}

// Ending the wait here lets a new change go out at the next flush, even between retries.
void KeyValueStore::MarkChanged() {
    _hasChanged = true;
    _flushesToSkip = 0;
}

FileResult KeyValueStore::Save() {
    if (!_hasChanged)
        return {};
    FileResult result = _files.Write(FILE_NAME, StoreText(_values), MAX_FILE_BYTES, FileAccess::OwnerOnly);
    _hasChanged = !result;
    _replaced.clear();
    return result;
}

// Text that does not parse gives a discarded value, which is no object, rather than an exception.
// Entries of other types, such as null or arrays, are skipped, and so are gone from the next
// write.
bool KeyValueStore::Load(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
    return true;
}

void KeyValueStore::Flush() {
    // A change since then is written at once, as after a failure of `Save`.
    if (_files.TakeFailedWrite(FILE_NAME) && !_hasChanged) {
        _hasChanged = true;
        // This flush counts too: it leaves 299, the 300th leaves 0, and the 301st writes.
        _flushesToSkip = FLUSHES_BETWEEN_RETRIES;
    }
    if (_flushesToSkip > 0)
        _flushesToSkip--;
    else
        SaveLater();
}

void KeyValueStore::SaveLater() {
    if (!std::exchange(_hasChanged, false))
        return;
    // The text is made on the writer's thread, from a copy, which costs the frame far less.
    _files.WriteLater(
        FILE_NAME, [values = _values, replaced = std::move(_replaced)] { return StoreText(values); }, MAX_FILE_BYTES,
        FileAccess::OwnerOnly);
    _replaced.clear();
}

} // namespace platform
