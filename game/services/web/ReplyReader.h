#pragma once

#include "framework/qv/QVDictionaryExtensions.h"

#include <memory>
#include <optional>
#include <vector>

/// Reads a JSON object that came from a server. A missing member reads as empty. A value of the wrong type does too,
/// and spoils the whole document: read everything, then ask `isSound`.
class ReplyReader {
public:
    /// A text that is no JSON object is spoilt from the start.
    explicit ReplyReader(std::string_view text);

    bool isSound() const;
    void Require(bool condition) const;
    /// The result of the reading, if the document was sound.
    template <typename T>
    std::optional<T> IfSound(T result) const {
        return isSound() ? std::optional(std::move(result)) : std::nullopt;
    }

    bool Has(std::string_view key) const;
    /// Null counts as missing.
    std::string Text(std::string_view key) const;
    /// A whole number of 32 bits.
    std::optional<int> Int(std::string_view key) const;
    /// These two must be there. Elements beyond `limit` are not looked at.
    ReplyReader Object(std::string_view key) const;
    std::vector<ReplyReader> Objects(std::string_view key, std::size_t limit = SIZE_MAX) const;

private:
    struct Document;

    ReplyReader(std::shared_ptr<Document> document, const Json* object);

    std::shared_ptr<Document> _document;
    const Json* _object;
};
