#include "platform/desktop/SecretStore.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace platform {

FileSecretStore::FileSecretStore(Files& files) : FileSecretStore(files, ReadSecretFile(files)) {}

FileSecretStore::FileSecretStore(Files& files, const std::optional<std::string>& kept)
    : _files(files), _secret(kept.value_or("")), _hasAnswered(kept.has_value()) {}

std::string FileSecretStore::whyUnanswered() const {
    return _hasAnswered ? "" : WhySecretFileIsUnread(_files);
}

void FileSecretStore::SetSecret(const std::string& secret) {
    _secret = secret;
    _hasAnswered = true;
    WriteSecretFile(_files, secret);
}

void WriteSecretFile(Files& files, const std::string& secret) {
    const char* name = FileSecretStore::FILE_NAME;
    // A folder of the name can be neither read nor replaced. Set aside, it makes way for the secret.
    if (files.IsFolder(name))
        (void)files.SetAside(name, fmt::format("{} is a folder", name));
    // A save that names the player signs with this secret, so every save handed over after it lands after it, even one
    // whose older write still waits. A failure is logged by the writer, and the saves go on: this run signs with the
    // secret in memory, and a start that finds none for the saved player registers it afresh.
    if (secret.empty())
        files.DeleteLater(name, WriteOrder::BeforeLaterWrites);
    else
        files.WriteLater(name, secret, SecretStore::MAX_BYTES, FileAccess::OwnerOnly, WriteOrder::BeforeLaterWrites);
}

std::optional<std::string> ReadSecretFile(Files& files) {
    FileResult result = files.ReadOrSetAside(FileSecretStore::FILE_NAME, SecretStore::MAX_BYTES);
    // What lies there and cannot be taken for the file holds no secret, as a damaged text holds none, and the next
    // secret replaces it. One that is there and could not be read may still hold one, and stays.
    if (result || result.isMissing || result.isUnfit) {
        // Where another user may read it, or owns it, the secret is the player's alone from now on.
        if (!result.bytes.empty() && !files.KeepToOwner(FileSecretStore::FILE_NAME))
            WriteSecretFile(files, result.bytes);
        return std::move(result.bytes);
    }
    return std::nullopt;
}

std::string WhySecretFileIsUnread(const Files& files) {
    return files.WhyHeld(FileSecretStore::FILE_NAME).value_or("");
}

} // namespace platform
