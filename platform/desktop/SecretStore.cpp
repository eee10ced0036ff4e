#include "platform/desktop/SecretStore.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace platform {

FileSecretStore::FileSecretStore(Files& files) : _files(files), _secret(files.Read(FILE_NAME).bytes) {}

void FileSecretStore::SetSecret(const std::string& secret) {
    _secret = secret;
    WriteSecretFile(_files, secret);
}

void WriteSecretFile(Files& files, const std::string& secret) {
    const char* name = FileSecretStore::FILE_NAME;
    const FileResult result = secret.empty() ? files.Delete(name) : files.Write(name, secret, FileAccess::OwnerOnly);
    if (!result)
        LogLine(result.error);
}

} // namespace platform
