#pragma once

#include "platform/host/BackgroundWork.h"
#include "platform/storage/Files.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

namespace platform {

/// Small persistent values by key, kept in one file. Changes are handed to the disk at the end of their frame, on a
/// pause or on quitting, and written at once on `Save`. Reading a missing key, or a value of another type, gives the
/// fallback.
class KeyValueStore final : public Service<KeyValueStore>, private BackgroundWork {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";
    /// The most that a save's reader takes, and so the longest save of which the store keeps a cloud-save copy.
    static constexpr std::size_t MAX_SAVE_BYTES = 1 << 20;
    /// The store holds the copy of both saves, each quoted twice, once in the copy and once in the store's text, and a
    /// quoting of a save's text at most doubles it.
    static constexpr std::size_t MAX_FILE_BYTES = 2 * 2 * 2 * MAX_SAVE_BYTES;

    /// A file that is no regular file of at most its bound, or holds no values, is set aside, and the store starts
    /// empty; one that could not be set aside is held, and this run writes none of it. One that is there and cannot be
    /// read stops the start: this throws one line that names it and why.
    explicit KeyValueStore(Files& files);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    /// A string that is made only once something needs it: a read, or the file's text on the writer's thread. So a
    /// large value costs the frame that sets it no more than a copy of what it is made from. `make` must not use the
    /// store, and may run on another thread.
    void SetStringLater(std::string_view key, std::function<std::string()> make);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// All that the store holds, to be put back with `Restore`.
    class Contents;
    Contents contents() const;
    /// Puts the values back as they were; they reach the disk as any change does.
    void Restore(Contents contents);

    /// Writes now, if anything has changed.
    FileResult Save();
    /// Hands what has changed to the files' writer now, as the end of the frame would.
    void SaveLater();

private:
    /// Made at most once, by whichever thread needs it first.
    class LaterString {
    public:
        explicit LaterString(std::function<std::string()> make) : _make(std::move(make)) {}
        const std::string& text() const;

    private:
        mutable std::once_flag _once;
        mutable std::function<std::string()> _make;
        mutable std::string _text;
    };
    using Value = std::variant<int, float, std::string, std::shared_ptr<const LaterString>>;
    using Values = std::map<std::string, Value, std::less<>>;

public:
    class Contents {
        friend KeyValueStore;
        explicit Contents(Values values) : _values(std::move(values)) {}
        Values _values;
    };

private:
    template <typename T>
    T Find(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void MarkChanged();
    /// Whether the text holds the store's values, which are then taken.
    bool Load(std::string_view text);
    void Flush() override;

    Files& _files;
    Values _values;
    /// Values replaced since the last write, which goes with them.
    std::vector<std::shared_ptr<const LaterString>> _replaced;
    bool _hasChanged = false;
    /// After a failed write, the number of flushes to let pass, so that a full disk is not tried in every frame.
    int _flushesToSkip = 0;
};

} // namespace platform
