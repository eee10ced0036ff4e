// The key-value store's file, as a start finds it.
#include "platform/storage/KeyValueStore.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    struct Folder : TemporaryFolder {
        Folder() { files.shouldWaitForDisk = false; }
        platform::Files files{path()};
    };
    static Folder folder;
    platform::Files& files = folder.files;
    platform::LogCapture quiet;
    if (!files.Write(platform::KeyValueStore::FILE_NAME, AsText(data, size), platform::KeyValueStore::MAX_FILE_BYTES))
        return 0;
    platform::KeyValueStore store(files);
    for (const char* key : {"", "a", "URLScheme_url", "cloudSave"}) {
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        (void)store.GetString(key);
    }
    store.SetString("a", std::string(AsText(data, size)));
    (void)store.Save();
    // A file set aside would slow down the search for the next free name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove(entry.path());
    return 0;
}
