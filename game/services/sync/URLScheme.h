#pragma once

#include "game/core/save/OnceSaved.h"

#include <string>
#include <string_view>
#include <vector>

/// Links into the game, such as groovavivar://register/CODE.
namespace URLScheme {

/// The activation codes in a link, in their order.
std::vector<std::string> ReadCodes(std::string_view url);
/// Opens, once, a link that was left in the key-value store. Its deletion is handed to the files' writer, and the link
/// opened once a write of the store that holds it has landed, as `storeSaved` tells; so the frame waits for no disk,
/// and a kill before then leaves the link for the next start rather than opening it twice.
void checkUrl(OnceSaved& storeSaved);
/// At a pause, which may be the last: puts a link that `checkUrl` took and has not opened yet back into the store,
/// before the store's last write, so that the next start or resume takes it again, and opens it once.
void KeepWaitingLink(OnceSaved& storeSaved);

} // namespace URLScheme
