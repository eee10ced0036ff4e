/*
 * Has MD5Data write the digest's text into a local buffer, and returns a copy.
 */
#include "platform/net/Md5.h"

#include <md5.h>

#include <cstdint>

namespace platform {

std::string Md5(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

} // namespace platform
