#pragma once

#include "framework/qv/QVDictionaryExtensions.h"
#include "game/core/save/SaveText.h"

#include <string>
#include <utility>

/// A record of a save file.
class ManageableData {
public:
    explicit ManageableData(std::string slug) : slug(std::move(slug)) {}
    ManageableData(const ManageableData&) = delete;
    ManageableData& operator=(const ManageableData&) = delete;
    virtual ~ManageableData() = default;

    virtual void InitDefault() = 0;
    virtual void InitOnTimeRewind() {}
    /// `json` is always an object, but its members may hold anything.
    virtual void InitWithJSON(const Json& json) = 0;
    virtual Json GetJSON() const = 0;
    /// Writes what `GetJSON` gives. A large record may write it without making the document, since every save does.
    virtual void WriteText(SaveText::Writer& out) const { out.Value(GetJSON()); }

    /// Whether `json`, which is null if the saved member was no object, can be loaded without losing the player's
    /// park. If not, the whole file counts as corrupt.
    virtual bool CanLoad([[maybe_unused]] const Json& json) const { return true; }
    /// Removes what must not be copied to the backup from a loaded object. True if there was any.
    virtual bool RemoveSecrets([[maybe_unused]] Json& json) const { return false; }

    /// The record's key in its file.
    const std::string slug;
};
