#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Why the game may not keep `what` in the folder, in one line that names the folder and what to change, or nothing
/// when it may: the folder must be this user's, and no other user may write in it. Its group may, where no other user
/// is in that group, as with a user's own group under a umask of 002, and where no entry of its access list names
/// another user or group. Only the folder itself counts, not those above it.
std::string WhyNotOwnFolder(const std::filesystem::path& folder, std::string_view what);
/// The same for a folder that the game only passes through, where it follows a link or would find a name: it may also
/// be root's, as the system's folders are, since only who may write in it could lead the game elsewhere.
std::string WhyNotSafeToPass(const std::filesystem::path& folder, std::string_view what);

} // namespace platform
