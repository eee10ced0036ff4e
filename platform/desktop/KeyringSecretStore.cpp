#include "platform/desktop/KeyringSecretStore.h"

#include "platform/storage/Files.h"

#include <libsecret/secret.h>

namespace platform {
namespace {

constexpr std::chrono::milliseconds PATIENCE{1500};
constexpr const char* FOLDER = "folder";
const SecretSchema SCHEMA{"groovavivar.PlayerSalt", SECRET_SCHEMA_NONE, {{FOLDER, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
/// A locked keyring matches its entries by their other attributes only.
const SecretSchema LOCKED_SCHEMA{
    SCHEMA.name, SECRET_SCHEMA_DONT_MATCH_NAME, {{FOLDER, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// An attribute must be UTF-8, which a path need not be.
std::string EntryName(const Files& files) {
    g_autofree char* name = g_uri_escape_string(std::filesystem::weakly_canonical(files.folder()).c_str(), "/ ", true);
    return name;
}

/// Empty when the keyring holds none, and nothing when it could not say. The secret comes byte for byte, even when it
/// is no text.
std::optional<std::string> Lookup(const std::string& folder) {
    g_autoptr(GError) error = nullptr;
    if (SecretValue* found =
            secret_password_lookup_binary_sync(&SCHEMA, nullptr, &error, FOLDER, folder.c_str(), nullptr)) {
        gsize length = 0;
        const char* bytes = secret_value_get(found, &length);
        std::string secret(bytes, length);
        secret_value_unref(found);
        return secret;
    }
    if (error)
        return std::nullopt;
    // Nor does it find an entry in a locked keyring.
    GList* entries = secret_password_search_sync(&LOCKED_SCHEMA, SECRET_SEARCH_ALL, nullptr, &error, FOLDER,
                                                 folder.c_str(), nullptr);
    const bool isNone = !entries && !error;
    g_list_free_full(entries, g_object_unref);
    return isNone ? std::optional<std::string>("") : std::nullopt;
}

/// Byte for byte: a damaged secret, cut short at a zero, could read as another.
bool Store(const std::string& folder, const std::string& secret) {
    if (secret.empty())
        return secret_password_clear_sync(&SCHEMA, nullptr, nullptr, FOLDER, folder.c_str(), nullptr);
    SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
    const bool isStored =
        secret_password_store_binary_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Groova Vivar cloud sync", value, nullptr,
                                          nullptr, FOLDER, folder.c_str(), nullptr);
    secret_value_unref(value);
    return isStored;
}

template <typename T>
bool IsReady(const std::future<T>& answer) {
    return answer.valid() && answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

template <typename Call>
auto KeyringSecretStore::Ask(Call call) {
    auto task = std::make_shared<std::packaged_task<decltype(call())()>>(std::move(call));
    auto answer = task->get_future();
    _worker.Post([task] { (*task)(); });
    return answer;
}

KeyringSecretStore::KeyringSecretStore(Files& files) : _files(files), _folder(EntryName(files)) {
    // The file is there only while it is newer than the keyring's entry.
    const auto kept = ReadSecretFile(files);
    if (kept && !kept->empty()) {
        _secret = *kept;
        _isInFile = true;
        SetSecret(*kept);
        return;
    }
    _isFileUnread = !kept;
    LookUp();
    _found.wait_for(PATIENCE);
    Poll();
}

std::string KeyringSecretStore::whyUnanswered() const {
    return _hasAnswered || !_isFileUnread ? "" : WhySecretFileIsUnread(_files);
}

void KeyringSecretStore::LookUp() {
    _found = Ask([folder = _folder] { return Lookup(folder); });
}

void KeyringSecretStore::HandleResume() {
    // The player may have unlocked the keyring meanwhile.
    if (!_hasAnswered && !_found.valid())
        LookUp();
}

KeyringSecretStore::~KeyringSecretStore() {
    Poll();
    if (_isStored.valid())
        FallBackToFile();
}

void KeyringSecretStore::SetSecret(const std::string& secret) {
    _found = {};
    _hasAnswered = true;
    if (std::exchange(_secret, secret) != secret && std::exchange(_isInFile, false))
        FallBackToFile(); // A file with the old secret must not outlast a crash.
    _isStored = Ask([folder = _folder, secret] { return Store(folder, secret); });
    _storeDeadline = std::chrono::steady_clock::now() + PATIENCE;
}

void KeyringSecretStore::FallBackToFile() {
    if (!std::exchange(_isInFile, true))
        WriteSecretFile(_files, _secret);
}

void KeyringSecretStore::Poll() {
    if (IsReady(_found)) {
        const std::optional<std::string> found = _found.get();
        _hasAnswered = found && !(found->empty() && _isFileUnread);
        _secret = found.value_or("");
    }

    if (!IsReady(_isStored)) {
        if (_isStored.valid() && std::chrono::steady_clock::now() > _storeDeadline)
            FallBackToFile();
    } else if (!_isStored.get()) {
        FallBackToFile();
    } else if (std::exchange(_isInFile, false)) {
        WriteSecretFile(_files, "");
    }
}

} // namespace platform
