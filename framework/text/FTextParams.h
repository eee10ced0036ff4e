#pragma once

/// Extra spacing in points. A font has its own, and a label's is added to it.
struct FTextParams {
    float lineHeightOffset = 0;
    float kerningOffset = 0;
};
