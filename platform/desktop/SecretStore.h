#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

class Files;

/// Keeps the one secret that belongs to a data folder, apart from the saves.
class SecretStore : public Service<SecretStore> {
public:
    virtual ~SecretStore() = default;

    /// Empty when there is none.
    virtual std::string secret() const = 0;
    /// An empty text erases it.
    virtual void SetSecret(const std::string& secret) = 0;
};

/// Keeps the secret in a file of the data folder that only its owner can read.
class FileSecretStore final : public SecretStore {
public:
    static constexpr const char* FILE_NAME = "player.secret";

    explicit FileSecretStore(Files& files);

    std::string secret() const override { return _secret; }
    void SetSecret(const std::string& secret) override;

private:
    Files& _files;
    std::string _secret;
};

/// Replaces the secret's file, or deletes it for an empty secret. A failure is logged.
void WriteSecretFile(Files& files, const std::string& secret);

} // namespace platform
