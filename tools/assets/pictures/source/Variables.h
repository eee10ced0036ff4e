#pragma once

#include "tools/assets/SourceError.h"

#include <map>

namespace assets {

using Variables = std::map<std::string, std::string>;

/// Replaces `{name}` by a variable, `{list[2]}` by one of its words and `{i*8+1}` by a whole number.
std::string Substitute(std::string_view text, const Variables& variables, const Location& where);

} // namespace assets
