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
    // A folder of the name can be neither read nor replaced. Set aside, it makes way for the secret.
    if (files.IsFolder(name)) {
        const FileResult moved = files.MoveAside(name);
        if (moved)
            Log("{} was set aside", name);
        else
            LogLine(moved.error);
    }
    // A save that names the player signs with this secret, so every save handed over after it lands after it, even one
    // whose older write still waits. A failure is logged by the writer, and the saves go on: this run signs with the
    // secret in memory, and a start that finds none for the saved player registers it afresh.
    if (secret.empty())
        files.DeleteLater(name, WriteOrder::BeforeLaterWrites);
    else
        files.WriteLater(name, secret, FileAccess::OwnerOnly, WriteOrder::BeforeLaterWrites);
}

std::optional<std::string> ReadSecretFile(const Files& files) {
    FileResult result = files.Read(FileSecretStore::FILE_NAME, SecretStore::MAX_BYTES);
    if (result)
        return std::move(result.bytes);
    // What lies there holds no secret, as a damaged text holds none, and the next secret replaces it.
    if (result.isUnfit) {
        LogLine(result.error);
        return "";
    }
    if (files.Exists(FileSecretStore::FILE_NAME))
        return std::nullopt;
    return "";
}

} // namespace platform
