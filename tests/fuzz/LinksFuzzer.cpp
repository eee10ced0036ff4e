// A link that reaches the game, as its link scheme delivers it.
#include "game/services/sync/URLScheme.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const std::string& code : URLScheme::ReadCodes(AsText(data, size)))
        if (code.empty())
            __builtin_trap();
    return 0;
}
