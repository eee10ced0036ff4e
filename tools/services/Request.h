#pragma once

#include "platform/net/Url.h"

#include <algorithm>

namespace services {

struct Request {
    /// Empty when the form has no such field.
    std::string Field(std::string_view name) const {
        const auto field = std::ranges::find(form, name, &platform::Form::value_type::first);
        return field == form.end() ? "" : field->second;
    }

    bool isPost = false;
    /// As it was sent, without the query.
    std::string path;
    platform::Form form;
};

} // namespace services
