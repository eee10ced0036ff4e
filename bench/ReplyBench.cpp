#include "bench/Measure.h"
#include "bench/Parks.h"
#include "game/app/Core.h"
#include "game/park/VivarSection.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/QYSync.h"
#include "platform/Log.h"
#include "platform/desktop/SecretStore.h"
#include "platform/net/Md5.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/ScriptedServer.h"
#include "tools/drive/Driver.h"

#include <nlohmann/json.hpp>

#include <thread>

namespace {

/// No frame may take more of the game thread than this because of a reply.
constexpr double MAX_FRAME_CPU_US = 8000;
constexpr const char* SECRET = "the-secret";
constexpr const char* PLAYER_SALT = "s";

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::string Sign(const std::string& text) {
    return platform::Md5(text + PLAYER_SALT + SECRET);
}

/// The object's text grown to `bytes` by a member of small numbers, which cost the reader the most for their size.
std::string Padded(const Json& object, std::size_t bytes) {
    std::string text = ToJsonText(object);
    text.pop_back();
    text += R"(,"pad":[0)";
    while (text.size() + 3 < bytes)
        text += ",0";
    text += "]";
    text.resize(std::max(text.size(), bytes - 1), ' ');
    return text + "}";
}

/// A reply of exactly `bytes` to the pull, signed, whose record is `record` grown by padding.
std::string PullReply(const ScriptedServer::Call& call, const std::string& record, std::size_t bytes) {
    const auto reply = [&](std::size_t recordBytes) {
        const std::string data = Padded(ParseJson(record), recordBytes);
        const std::string hash = Sign("P1" + call.FromEnd(1) + "2" + data);
        return ToJsonText({{"success", "Found"}, {"id", 2}, {"data", data}, {"h", hash}});
    };
    // The padding needs no escapes, so once the record is padded at all it grows the reply byte for byte.
    const std::size_t padded = 2 * record.size() + 64;
    return reply(bytes - (reply(padded).size() - padded));
}

/// The game thread's time in the frame that receives the reply. It is written from a thread of its own, since a
/// refused one is never read to its end.
double ReplyFrame(drive::Driver& game, const ScriptedServer::Call& call, const std::string& body) {
    std::atomic<bool> isWritten = false;
    std::jthread writer([&] {
        call.Answer(body);
        isWritten = true;
    });
    while (!isWritten || !platform::Http::Get().hasReplies()) {
        platform::Http::Get().Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double start = ThreadCpuMicroseconds();
    game.Frames(1);
    return ThreadCpuMicroseconds() - start;
}

/// One kind of reply: where it comes from, the largest that its request accepts, and a sound reply of that kind.
struct ReplyKind {
    const char* name;
    const char* path;
    std::size_t bytes;
    std::function<std::string(const ScriptedServer::Call&, std::size_t bytes)> reply;
};

/// A full park's player receives the largest reply of each kind that its request accepts, in the order in which they
/// are asked for: the version check, which asks for the pull, the pull, the gifts and the two feeds. The pulled save is
/// the park's own, grown by padding, so it is read whole but not adopted. `fullParkPullBytes` is the pull of that park
/// as it is.
void LargestReplies(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        platform::LogCapture log;
        TemporaryFolder folder;
        ScriptedServer server;
        drive::Driver game(folder.path());
        game.machine.settings.online = {.syncUrl = server.url, .secret = SECRET, .contentUrl = server.url};
        bench::WriteFullPark(84, [] {
            GameState::settingsData->playerID = "P1";
            GameState::settingsData->playerRegistered = true;
        });
        platform::WriteSecretFile(game.files, PLAYER_SALT);
        game.Start();
        // A pen's layout is saved once its lot has been built, so the player who has seen every pen has the largest
        // save.
        game.Frames(60);
        for (int lot = 0; lot <= VivarSection::instance->endIndex; lot++) {
            VivarSection::instance->GoToLot(lot, true);
            game.Frames(2);
        }
        Core::SaveAllData();
        const std::string record = platform::KeyValueStore::Get().GetString(CloudManager::SaveKey);
        state.counters["fullParkPullBytes"] = static_cast<double>(ToJsonText({{"data", record}}).size());

        const ReplyKind kinds[] = {
            {"version", "/sync/current_version/kj/P1/", SyncRoutes::CurrentVersion.replyBytes,
             [](const ScriptedServer::Call& call, std::size_t bytes) {
                 return Padded({{"success", "Found"}, {"id", 2}, {"h", Sign("P1" + call.FromEnd(1) + "2")}}, bytes);
             }},
            {"pull", "/sync/pull/kj/P1/", SyncRoutes::Pull.replyBytes,
             [&record](const ScriptedServer::Call& call, std::size_t bytes) { return PullReply(call, record, bytes); }},
            {"gifts", "/get_items/kj/P1/", SyncRoutes::GetItems.replyBytes,
             [](const ScriptedServer::Call&, std::size_t bytes) {
                 return Padded({{"success", "Found"}, {"gifts", Json::array()}}, bytes);
             }},
            {"news", "/news/kj_news_.json?t=", ReplyBytes::NEWS,
             [](const ScriptedServer::Call&, std::size_t bytes) {
                 return Padded({{"Android", Json::array()}}, bytes);
             }},
            {"store", "/store/android/kj_store_8.json?t=", ReplyBytes::STORE,
             [](const ScriptedServer::Call&, std::size_t bytes) {
                 const Json empty = Json::object();
                 return Padded(
                     {{"sp", empty}, {"p", empty}, {"b", Json::array()}, {"c", Json::array()}, {"sc", Json::array()}},
                     bytes);
             }},
        };
        for (const ReplyKind& kind : kinds) {
            const ScriptedServer::Call call = server.Take(kind.path);
            const double frame = ReplyFrame(game, call, kind.reply(call, kind.bytes));
            state.counters[fmt::format("{}Bytes", kind.name)] = static_cast<double>(kind.bytes);
            bench::ReportLimit(state, fmt::format("{}FrameCpuUs", kind.name), frame, MAX_FRAME_CPU_US);
        }
        if (QYSync::saveVersion() != 2)
            state.SkipWithError("The pulled save was not read");
    }
}

} // namespace

BENCHMARK(LargestReplies)->Iterations(1)->Unit(benchmark::kMillisecond);
