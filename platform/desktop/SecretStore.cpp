#include "platform/desktop/SecretStore.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace platform {

FileSecretStore::FileSecretStore(Files& files) : FileSecretStore(files, ReadSecretFile(files)) {}

FileSecretStore::FileSecretStore(Files& files, const std::optional<std::string>& kept)
    : _files(files), _secret(kept.value_or("")), _hasAnswered(kept.has_value()) {}

void FileSecretStore::SetSecret(const std::string& secret) {
    _secret = secret;
    _hasAnswered = true;
    WriteSecretFile(_files, secret);
}

void WriteSecretFile(Files& files, const std::string& secret) {
    const char* name = FileSecretStore::FILE_NAME;
    const auto write = [&] {
        return secret.empty() ? files.Delete(name)
                              : files.Write(name, secret, SecretStore::MAX_BYTES, FileAccess::OwnerOnly);
    };
    FileResult result = write();
    // A folder of the name can be neither read nor replaced. Set aside, it makes way for the secret.
    if (!result && files.IsFolder(name) && files.SetAside(name, fmt::format("{} is a folder", name)))
        result = write();
    if (!result)
        LogLine(result.error);
}

std::optional<std::string> ReadSecretFile(Files& files) {
    FileResult result = files.ReadOrSetAside(FileSecretStore::FILE_NAME, SecretStore::MAX_BYTES);
    // What lies there and cannot be taken for the file holds no secret, as a damaged text holds none, and the next
    // secret replaces it. Only a file that opened and then could not be read may still hold one.
    if (result || result.isMissing || result.isUnfit)
        return std::move(result.bytes);
    return std::nullopt;
}

} // namespace platform
