#pragma once

#include <string_view>

/// A heading under which an editor may group a component's fields. It has no effect at run time.
struct QVDivider {
    std::string_view header;
    std::string_view subtitle;
};
