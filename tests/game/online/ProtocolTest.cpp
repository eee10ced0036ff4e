/*
 * Checks the text that passes between the game and its servers, using fixed strings instead of a
 * network. Outgoing requests are compared down to their signature, while replies, links, gifts,
 * store files and news are fed in both broken and whole. The readers share one contract: input
 * that fails a check yields an empty result, so a caller must test it before use. Only the store
 * test goes on to apply what was read to a record.
 */
#include "game/core/records/StoreData.h"
#include "game/services/feeds/NewsItem.h"
#include "game/services/feeds/StoreFile.h"
#include "game/services/gifts/Gift.h"
#include "game/services/sync/QYUtils.h"
#include "game/services/sync/SyncReplies.h"
#include "game/services/sync/SyncRequests.h"
#include "game/services/sync/URLScheme.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(ProtocolTest, SignsRequests) {
    const std::string secret(64, 'x');
    const SyncSigner signer{{"https://h", secret}, "s", "-5"};
    const auto upload = signer.MakeRequest(SyncRoutes::Push, {"P1"}, "{}");
    // The digest is a literal because the expectations below call CalculateMD5Hash themselves and
    // would follow a change in it.
    EXPECT_EQ(upload->url, "https://h/sync/push/kj/P1/-5/b9e8a92bd3798fcb064075330dc6f272");
    EXPECT_EQ(upload->form, (platform::Form{{"data", "{}"}}));

    // The signature covers the path before escaping: the hash takes "a/b" while the address
    // carries a%2Fb, which keeps the slash from splitting the segment.
    EXPECT_EQ(signer.MakeRequest(SyncRoutes::CheckPG, {"a/b"})->url,
              "https://h/check_pg/kj/a%2Fb/-5/" + QYUtils::CalculateMD5Hash("kj/a/b/-5" + secret));
    // The signed text leaves out the language, and the body "a@b" and the signer's "s" come
    // between the path and the secret.
    EXPECT_EQ(signer.MakeRequest(SyncRoutes::RegisterEmailLang, {"de", "P1"}, "a@b")->url,
              "https://h/register_email_lang/kj/de/P1/-5/" + QYUtils::CalculateMD5Hash("kj/P1/-5a@bs" + secret));
    EXPECT_EQ(signer.MakeRequest(SyncRoutes::VerifyDevice, {"P1", "?é"})->url,
              "https://h/verify_device/kj/P1/%3F%C3%A9");
    // Escaping would leave a dot as it is, and resolving the address would drop such a segment, so
    // no request is made.
    EXPECT_FALSE(signer.MakeRequest(SyncRoutes::VerifyDevice, {"P1", "."}));
    EXPECT_EQ(QYUtils::CalculateMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(ProtocolTest, Conversions) {
    // 1 * 100 + 5; the third part does not count.
    EXPECT_EQ(QYUtils::versionStrToInt("1.5.9"), 105);
    // Digits start at A = 0, so 27 = 1 * 26 + 1 gives "BB", and the sign is dropped.
    EXPECT_EQ(QYUtils::toBase26(-27), "BB");
    EXPECT_EQ(QYUtils::toBase26(0), "A");
    EXPECT_EQ(QYUtils::fromBase26("BB"), 27);
    EXPECT_EQ(QYUtils::filterString("bob-a", QYStringFilterType::FriendStr), "B0B");
}

TEST(ProtocolTest, RefusesBrokenReplies) {
    for (const char* body :
         {"", "[]", R"({"success":"Ok")", R"({"success":1})", R"({"error":"No"})", "{}",
          R"({"success":"Ok","player_email":7})", R"({"success":"NewDevice","player_ss":"s"})",
          R"({"success":"NewDevice","player_id":"P2"})", R"({"success":"NewDevice","player_id":"..","player_ss":"s"})"})
        EXPECT_FALSE(SyncReplies::ReadVerification(body, "P1")) << body;
    // A new device needs a salt only when the id differs from the one already held, and an "Ok"
    // never changes the id.
    EXPECT_EQ(SyncReplies::ReadVerification(R"({"success":"NewDevice","player_id":"P1"})", "P1")->playerID, "P1");
    EXPECT_EQ(SyncReplies::ReadVerification(R"({"success":"Ok","player_id":"P2"})", "P1")->playerID, "P1");

    EXPECT_FALSE(SyncReplies::ReadRegistration(R"({"player_id":"P1"})"));
    EXPECT_FALSE(SyncReplies::ReadRegistration(R"({"player_id":"P1","player_ss":"s","error":"No"})"));
    // The id must be a whole JSON number that fits an int; 2147483648 is one too many.
    for (const char* id : {"\"3\"", "3.5", "2147483648", "true"})
        EXPECT_FALSE(SyncReplies::ReadPull(fmt::format(R"({{"success":"Found","id":{}}})", id))) << id;
}

TEST(ProtocolTest, FindsCodesInLinks) {
    // Any scheme will do, empty segments are skipped, case is ignored, and each "register" gives
    // the segment after it.
    EXPECT_THAT(URLScheme::ReadCodes("any:///x//REGISTER/a/register/b/"), ElementsAre("a", "b"));
    for (const char* url : {"", "g://register", "g://register/", "g://register/a://b", "register/a", "://register/a"})
        EXPECT_THAT(URLScheme::ReadCodes(url), ElementsAre()) << url;
}

TEST(ProtocolTest, SkipsGiftsWithoutASoundNumber) {
    for (const char* text : {"", "coins", "toy", "coins:", "Coins:5", "coins:1.5", "glim:2147483648", "hat:WitchHat",
                             "animal:sheep:x", "animal:sheep:10001", "cake:1"})
        EXPECT_FALSE(Gift::Parse(text)) << text;
    // 10,000 is the largest amount accepted, and parts after the number are ignored.
    EXPECT_EQ(Gift::Parse("animal:sheep:10000:x")->amount, 10'000);
}

TEST(ProtocolTest, AStoreFileCountsWholeOrNotAtAll) {
    const auto read = [](std::string_view piggy, std::string_view coinPacks) {
        return StoreFile::Read(
            fmt::format(R"({{"sp":{{"s":1}},"p":{},"b":[{{"a":7,"s":1}},{{}}],"c":{},"sc":[{{"a":9}},"ignored"]}})",
                        piggy, coinPacks));
    };
    for (const char* piggy : {"[]", "null", R"({"m":"9"})", R"({"s":true})", R"({"b":-1})"})
        EXPECT_FALSE(read(piggy, "[]")) << piggy;
    // One bad pack refuses the whole file; 4294967296 is 2^32, which would wrap to 0 in 32 bits.
    for (const char* packs : {"{}", "[{},3]", R"([{"a":-1}])", R"([{"a":1.5}])", R"([{"a":4294967296}])"})
        EXPECT_FALSE(read("{}", packs)) << packs;

    StoreData store;
    store.InitDefault();
    store.storeGlimSales = {0, 1, 1, 0};
    store.piggy_sale = true;
    read(R"({"m":50})", "[]").value().ApplyTo(store);
    // The entry {} leaves its amount at 125 but turns its sale from 1 to 0, and entries past the
    // end of the list keep both.
    EXPECT_THAT(store.storeGlimValues, ElementsAre(7, 125, 300, 600));
    EXPECT_THAT(store.storeGlimSales, ElementsAre(1, 0, 1, 0));
    EXPECT_THAT(store.storeSpaceCoinsValues, ElementsAre(9));
    EXPECT_TRUE(store.starter_sale && store.piggy_sale);
    EXPECT_EQ(store.starter_glim, 200);
    EXPECT_EQ(store.piggy_max, 50);
}

TEST(ProtocolTest, ChoosesTheNewsForTheDataVersion) {
    // The item with minDataVer 8 beats the one with 1 although its own version is lower, and one
    // malformed item spoils the list even after a good one.
    const std::pair<const char*, int> cases[] = {
        {R"({"v":10,"minDataVer":1},{"v":3,"minDataVer":8})", 3},
        {R"({"v":4})", -1},
        {"", -1},
        {R"({"v":3,"minDataVer":8},7)", -1},
        {R"({"v":3,"minDataVer":8},{"v":"4"})", -1},
    };
    for (const auto& [items, version] : cases) {
        const auto item = NewsItem::Choose(fmt::format(R"({{"Android":[{}]}})", items), 8);
        EXPECT_EQ(item ? item->version : -1, version) << items;
    }
}
