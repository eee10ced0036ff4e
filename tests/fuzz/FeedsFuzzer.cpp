// The store's feed, applied to the store's record, and the news feed.
#include "game/app/Core.h"
#include "game/services/feeds/NewsItem.h"
#include "game/services/feeds/StoreFile.h"
#include "tests/fuzz/FuzzState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzState::Get();
    const auto [storeText, newsText] = TwoTexts(AsText(data, size));
    if (const auto file = StoreFile::Read(storeText))
        file->ApplyTo(*Core::storeData);
    for (int dataVersion : {0, 1, 1'000'000})
        (void)NewsItem::Choose(newsText, dataVersion);
    return 0;
}
