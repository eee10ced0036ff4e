#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Links into the game, such as groovavivar://register/CODE.
namespace URLScheme {

/// The activation codes in a link, in their order.
std::vector<std::string> ReadCodes(std::string_view url);
/// Opens, once, a link that was left in the key-value store.
void checkUrl();

} // namespace URLScheme
