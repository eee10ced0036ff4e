#pragma once

#include "platform/Service.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class Files;

/// Keeps the one secret that belongs to a data folder, apart from the saves, byte for byte, whatever it holds.
class SecretStore : public Service<SecretStore> {
public:
    /// The longest secret that the game keeps; a longer one is none. It is read no further.
    static constexpr std::size_t MAX_BYTES = 4096;

    virtual ~SecretStore() = default;

    /// Empty when there is none, and while the store has not answered.
    virtual std::string secret() const = 0;
    /// `secret()` is what the store holds, so an empty one is none. A keyring may answer late, once the player has
    /// unlocked it, or not at all in a run where it cannot be reached.
    virtual bool hasAnswered() const = 0;
    /// While it has not answered, why, in a line for the player; empty when it may yet answer in this run.
    virtual std::string whyUnanswered() const { return {}; }
    /// An empty text erases it.
    virtual void SetSecret(const std::string& secret) = 0;
};

/// Keeps the secret in a file of the data folder that only its owner can read.
class FileSecretStore final : public SecretStore {
public:
    static constexpr const char* FILE_NAME = "player.secret";

    explicit FileSecretStore(Files& files);

    std::string secret() const override { return _secret; }
    bool hasAnswered() const override { return _hasAnswered; }
    std::string whyUnanswered() const override;
    void SetSecret(const std::string& secret) override;

private:
    FileSecretStore(Files& files, const std::optional<std::string>& kept);

    Files& _files;
    std::string _secret;
    /// False while the file is there and could not be read: it stays as it is, and this run writes none of it. What is
    /// no regular file of at most `MAX_BYTES` holds no secret: it is set aside, and the next secret takes its place.
    bool _hasAnswered;
};

/// Hands over to the files' writer the secret's file, or its deletion for an empty secret, to land before any write
/// handed over after it. A failure is logged.
void WriteSecretFile(Files& files, const std::string& secret);
/// The secret's file, or nothing when it is there and could not be read.
std::optional<std::string> ReadSecretFile(Files& files);
/// Why the secret's file could not be read, or empty.
std::string WhySecretFileIsUnread(const Files& files);

} // namespace platform
