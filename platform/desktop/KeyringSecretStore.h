#pragma once

#include "platform/desktop/SecretStore.h"
#include "platform/desktop/Worker.h"
#include "platform/host/BackgroundWork.h"

#include <future>

namespace platform {

/// Keeps the secret in the desktop's keyring, one entry for each data folder. A secret that the keyring does not take
/// promptly goes to the owner-only file instead, and moves to the keyring when that works again.
class KeyringSecretStore final : public SecretStore, private BackgroundWork {
public:
    /// Waits a moment for the keyring's answer. One that comes later, after the player has unlocked it, still counts.
    explicit KeyringSecretStore(Files& files);
    ~KeyringSecretStore() override;

    std::string secret() const override { return _secret; }
    bool hasAnswered() const override { return _hasAnswered; }
    std::string whyUnanswered() const override;
    void SetSecret(const std::string& secret) override;

private:
    template <typename Call>
    auto Ask(Call call);
    void FallBackToFile();
    void LookUp();

    void Poll() override;
    void HandleResume() override;
    bool isBusy() const override { return _isStored.valid() && !_isInFile; }
    bool shouldDelayQuit() const override { return isBusy(); }

    Files& _files;
    const std::string _folder;
    std::string _secret;
    /// The file holds `_secret`.
    bool _isInFile = false;
    bool _hasAnswered = false;
    /// The file is there but could not be read, so the keyring's entry may be older than it.
    bool _isFileUnread = false;
    /// Nothing when the keyring could not say.
    std::future<std::optional<std::string>> _found;
    std::future<bool> _isStored;
    std::chrono::steady_clock::time_point _storeDeadline;
    Worker _worker;
};

} // namespace platform
