/*
 * Reads members of one parsed JSON document through small readers that share it. Each pairs shared
 * ownership of the document with a pointer to one object, so a nested reader outlives the one it
 * came from. They also share one soundness flag, so a fault found by one spoils the result of all.
 */
#include "game/services/web/ReplyReader.h"

#include "framework/qv/QVStringExtensions.h"

#include <nlohmann/json.hpp>

struct ReplyReader::Document {
    explicit Document(std::string_view text) : root(ParseJson(text)) {}

    const Json root;
    // Initialised from `root`, which must therefore be declared first.
    bool isSound = root.is_object();
};

ReplyReader::ReplyReader(std::string_view text)
    : _document(std::make_shared<Document>(text)), _object(&_document->root) {}

ReplyReader::ReplyReader(std::shared_ptr<Document> document, const Json* object)
    : _document(std::move(document)), _object(object) {
    // An element of a list that is no object spoils the document here.
    Require(object->is_object());
}

bool ReplyReader::isSound() const {
    return _document->isSound;
}

void ReplyReader::Require(bool condition) const {
    // A later true condition cannot make a spoilt document sound again.
    _document->isSound &= condition;
}

bool ReplyReader::Has(std::string_view key) const {
    return FindMember(*_object, key) != nullptr;
}

std::string ReplyReader::Text(std::string_view key) const {
    const Json* member = FindMember(*_object, key);
    if (member && member->is_string())
        return member->get<std::string>();
    Require(!member || member->is_null());
    return {};
}

std::optional<int> ReplyReader::Int(std::string_view key) const {
    const Json* member = FindMember(*_object, key);
    const auto number = member && member->is_number_integer() ? ParseNumber<int>(AsString(*member)) : std::nullopt;
    // Unlike in `Text`, a null spoils the document: only an absent member may read as empty.
    Require(!member || number);
    return number;
}

ReplyReader ReplyReader::Object(std::string_view key) const {
    const Json* member = FindMember(*_object, key);
    Require(member && member->is_object());
    return {_document, &GetDict(*_object, key)};
}

std::vector<ReplyReader> ReplyReader::Objects(std::string_view key, std::size_t limit) const {
    const Json* member = FindMember(*_object, key);
    Require(member && member->is_array());
    std::vector<ReplyReader> objects;
    for (const Json& element : GetList(*_object, key)) {
        if (objects.size() < limit)
            objects.push_back({_document, &element});
    }
    return objects;
}
