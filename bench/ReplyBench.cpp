#include "bench/Measure.h"
#include "bench/Parks.h"
#include "game/app/Core.h"
#include "game/park/VivarSection.h"
#include "game/services/sync/CloudManager.h"
#include "game/services/sync/QYSync.h"
#include "platform/Log.h"
#include "platform/desktop/SecretStore.h"
#include "platform/host/BackgroundWork.h"
#include "platform/host/Lifecycle.h"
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
/// The member that a reply is grown in place of.
constexpr const char* PAD = "~pad~";

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

std::string Sign(const std::string& text) {
    return platform::Md5(text + PLAYER_SALT + SECRET);
}

/// How a reply is grown to the limit of its kind. Each shape holds as many values as the reader takes from one text,
/// and blanks fill the rest.
enum class Shape {
    /// A list of small numbers, the densest text for the reader.
    Numbers,
    /// Members of distinct short names, `"0":0,"1":0`, in the object where the reply is grown.
    Keys,
    /// Lists in lists as deep as the reader accepts, `[[[…]]]`, one after another.
    Lists,
    /// The same of objects, `{"a":{"a":{…}}}`.
    Objects,
    /// One list in lists, as deep as the size allows.
    Deep,
};

std::string_view NameOf(Shape shape) {
    constexpr std::array<std::string_view, 5> NAMES{"", "Keys", "Lists", "Objects", "Deep"};
    return NAMES.at(static_cast<std::size_t>(shape));
}

/// The deepest nesting of lists that the reader takes.
int DeepestTaken() {
    static const int deepest = [] {
        int depth = 1;
        while (!ParseJson(std::string(depth + 1, '[') + std::string(depth + 1, ']')).is_null())
            depth++;
        return depth;
    }();
    return deepest;
}

/// The most values that the reader takes from one text, as a list of numbers, up to as many as the largest reply holds.
std::size_t MostValuesTaken() {
    static const std::size_t most = [] {
        const auto list = [](std::size_t values) {
            std::string text = "[0";
            for (std::size_t i = 1; i < values; i++)
                text += ",0";
            return text + "]";
        };
        std::size_t values = 1;
        for (std::size_t step = ReplyBytes::SAVE / 2; step > 0; step /= 2) {
            if (!ParseJson(list(values + step)).is_null())
                values += step;
        }
        return values;
    }();
    return most;
}

/// The lists and objects that are open at `at`, and the values that begin before it, counted as the lists, the objects
/// and the commas.
std::pair<int, std::size_t> DepthAndValuesAt(std::string_view text, std::size_t at) {
    int depth = 0;
    std::size_t values = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < at; i++) {
        if (text[i] == '"') {
            isInString = !isInString;
        } else if (isInString) {
            i += text[i] == '\\';
        } else {
            depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
            values += text[i] == '[' || text[i] == '{' || text[i] == ',';
        }
    }
    return {depth, values};
}

/// Members of that shape, for an object at `depth`, in at most `room` bytes and of at most `values` values, counted as
/// above. Empty if none fits.
std::string Padding(Shape shape, int depth, std::size_t room, std::size_t values) {
    const auto repeated = [&](std::string text, std::size_t used, const std::string& next, std::size_t nextValues,
                              std::string_view end) {
        if (text.size() + end.size() > room || used > values)
            return std::string();
        for (; text.size() + next.size() + end.size() <= room && used + nextValues <= values; used += nextValues)
            text += next;
        return text + std::string(end);
    };
    const int nesting = DeepestTaken() - depth - 1;
    switch (shape) {
    case Shape::Numbers: return repeated(R"("pad":[0)", 1, ",0", 1, "]");
    case Shape::Keys: {
        std::string text = R"("0":0)";
        for (std::size_t key = 1; key <= values; key++) {
            const std::string next = fmt::format(R"(,"{}":0)", key);
            if (text.size() + next.size() > room)
                break;
            text += next;
        }
        return text.size() <= room ? text : "";
    }
    case Shape::Lists: {
        const std::string nest = std::string(nesting, '[') + std::string(nesting, ']');
        return repeated(R"("pad":[)" + nest, 1 + nesting, "," + nest, 1 + nesting, "]");
    }
    case Shape::Objects: {
        std::string nest = "{}";
        for (int level = 1; level < nesting; level++)
            nest = R"({"a":)" + nest + "}";
        return repeated(R"("pad":[)" + nest, 1 + nesting, "," + nest, 1 + nesting, "]");
    }
    case Shape::Deep: {
        const std::size_t levels = (std::max<std::size_t>(room, 6) - 6) / 2;
        return R"("pad":)" + std::string(levels, '[') + std::string(levels, ']');
    }
    }
    return {};
}

Json WithPad(Json object) {
    object[PAD] = 0;
    return object;
}

/// The text of an object that holds the member `PAD`, grown in its place to at most `bytes`, and to exactly that with
/// blanks if `fill`. Without room for any padding it is the text of the object as it is.
std::string Grown(const Json& object, std::size_t bytes, Shape shape, bool fill = true) {
    std::string text = ToJsonText(object);
    const std::string marker = fmt::format(R"("{}":0)", PAD);
    std::size_t at = text.find(marker);
    const std::size_t room = bytes - std::min(bytes, text.size() - marker.size());
    const int depth = DepthAndValuesAt(text, at).first;
    // The count misses a value or two, as the reader's may.
    const std::size_t held = DepthAndValuesAt(text, text.size()).second + 2;
    const std::size_t values = MostValuesTaken() - std::min(MostValuesTaken(), held);
    std::string padding = Padding(shape, depth, room, values);
    if (padding.empty() && text[at - 1] == ',')
        text.erase(--at, 1);
    if (fill)
        padding.resize(room, ' ');
    return text.replace(at, marker.size(), padding);
}

/// The largest size of its own within `bytes` for which `make` gives a text within `bytes`.
std::size_t Fit(std::size_t bytes, const std::function<std::string(std::size_t)>& make) {
    std::size_t fits = 0;
    for (std::size_t step = bytes; step > 0; step /= 2) {
        while (fits + step <= bytes && make(fits + step).size() <= bytes)
            fits += step;
    }
    return fits;
}

/// The text filled out to `bytes` with blanks before its end.
std::string Filled(std::string text, std::size_t bytes) {
    text.insert(text.size() - 1, bytes - std::min(bytes, text.size()), ' ');
    return text;
}

/// Where a pull is grown: around the pulled save, in the save, or at every level of a save that holds a park, from
/// the player's record out.
enum class PullPart { Reply, Save, Park };

/// A pull of `bytes` whose save is `record`. Grown by numbers in the save, it is the park's own save, read whole. In
/// any other shape the save holds no park but what is grown, so that the shape fills the reply.
std::string Pull(const ScriptedServer::Call& call, const std::string& record, std::size_t bytes, Shape shape,
                 PullPart part) {
    Json save = ParseJson(record);
    const auto reply = [&call](const std::string& data) -> Json {
        return {{"success", "Found"}, {"id", 2}, {"data", data}, {"h", Sign("P1" + call.FromEnd(1) + "2" + data)}};
    };
    if (shape != Shape::Numbers)
        save["localDataString"] = save["globalDataString"] = "";
    switch (part) {
    case PullPart::Reply: return Grown(WithPad(reply(ToJsonText(save))), bytes, shape);
    case PullPart::Save: {
        const auto make = [&](std::size_t saveBytes) {
            return ToJsonText(reply(Grown(WithPad(save), saveBytes, shape, false)));
        };
        return Filled(make(Fit(bytes, make)), bytes);
    }
    case PullPart::Park: {
        // The park is newer, so the game reads every record up to the pens, as it does before it adopts a park; pens
        // that are no list then keep it from being adopted, which rebuilds the park and is no part of the reading.
        const Json ownPark = ParseJson(GetString(ParseJson(record), "globalDataString"));
        const Json player = ParseJson(GetString(ownPark, Core::playerData->slug));
        const Json pens = {{"penDatas", 0}};
        save["xp"] = GetInt(save, "xp") + 1;
        // The room that each level takes, from the player's record out to the reply.
        std::array<std::size_t, 5> rooms{};
        const auto level = [&](std::size_t index, const Json& object) {
            return rooms[index] == 0 ? ToJsonText(object) : Grown(WithPad(object), rooms[index], shape, false);
        };
        const auto make = [&] {
            const Json park = {{Core::playerData->slug, level(0, player)}, {Core::vivarData->slug, level(1, pens)}};
            Json grown = save;
            grown["globalDataString"] = level(2, park);
            return level(4, reply(level(3, grown)));
        };
        for (std::size_t& room : rooms) {
            room = Fit(bytes, [&](std::size_t levelBytes) {
                room = levelBytes;
                return make();
            });
        }
        return Filled(make(), bytes);
    }
    }
    return {};
}

/// The game thread's time in the frame that receives the reply, or in a later one that takes what was read of it off
/// the game thread, whichever is longest. It is written from a thread of its own, since a refused one is never read to
/// its end.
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
    double longest = 0;
    do {
        const double start = ThreadCpuMicroseconds();
        game.Frames(1);
        longest = std::max(longest, ThreadCpuMicroseconds() - start);
        // The driver would wait for it in the next frame. In play the frame does not, as the work goes on beside it.
        platform::Lifecycle::Get().AwaitChores();
    } while (std::ranges::any_of(platform::BackgroundWork::all(), &platform::BackgroundWork::hasReplies));
    return longest;
}

/// One kind of reply: where it comes from, the largest that its request accepts, and a reply of that kind grown to
/// `bytes` in that shape.
struct ReplyKind {
    const char* name;
    const char* path;
    std::size_t bytes;
    std::function<std::string(const ScriptedServer::Call&, std::size_t bytes, Shape shape)> reply;
};

/// A reply that the game receives: of which kind, how it is grown, and the name of its figure, or none.
struct Answer {
    const ReplyKind& kind;
    Shape shape;
    std::string figure;
};

/// A full park's player receives the largest reply of each kind that its request accepts, in the order in which they
/// are asked for: the version check, which asks for the pull, the pull, the gifts and the two feeds. They are grown in
/// each shape in turn, each time on a new start of the same park. The pulled save is the park's own, and is read whole
/// but not adopted. `fullParkPullBytes` is the pull of that park as it is.
void LargestReplies(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        platform::LogCapture log;
        TemporaryFolder park;
        std::string record;
        {
            ScriptedServer server;
            drive::Driver game(park.path());
            game.machine.settings.online = {.syncUrl = server.url, .secret = SECRET, .contentUrl = server.url};
            bench::WriteFullPark(84, [] {
                GameState::settingsData->playerID = "P1";
                GameState::settingsData->playerRegistered = true;
            });
            platform::WriteSecretFile(game.files, PLAYER_SALT);
            game.Start();
            // A pen's layout is saved once its lot has been built, so the player who has seen every pen has the
            // largest save.
            game.Frames(60);
            for (int lot = 0; lot <= VivarSection::instance->endIndex; lot++) {
                VivarSection::instance->GoToLot(lot, true);
                game.Frames(2);
            }
            Core::SaveAllData();
            record = platform::KeyValueStore::Get().GetString(CloudManager::SaveKey);
            game.Quit();
        }
        state.counters["fullParkPullBytes"] = static_cast<double>(ToJsonText({{"data", record}}).size());

        const auto grownPull = [&record](PullPart part) {
            return [&record, part](const ScriptedServer::Call& call, std::size_t bytes, Shape shape) {
                return Pull(call, record, bytes, shape, part);
            };
        };
        const ReplyKind version{"version", "/sync/current_version/kj/P1/", SyncRoutes::CurrentVersion.replyBytes,
                                [](const ScriptedServer::Call& call, std::size_t bytes, Shape shape) {
                                    const std::string hash = Sign("P1" + call.FromEnd(1) + "2");
                                    return Grown(WithPad({{"success", "Found"}, {"id", 2}, {"h", hash}}), bytes, shape);
                                }};
        const ReplyKind pull{"pull", "/sync/pull/kj/P1/", SyncRoutes::Pull.replyBytes, grownPull(PullPart::Save)};
        const ReplyKind pullReply{"pullReply", pull.path, pull.bytes, grownPull(PullPart::Reply)};
        const ReplyKind pullPark{"pullPark", pull.path, pull.bytes, grownPull(PullPart::Park)};
        // The gift, the item of news and the starter pack are the objects that the readers look into.
        const ReplyKind gifts{
            "gifts", "/get_items/kj/P1/", SyncRoutes::GetItems.replyBytes,
            [](const ScriptedServer::Call&, std::size_t bytes, Shape shape) {
                Json reply = {{"success", "Found"}, {"gifts", Json::array()}};
                if (shape != Shape::Keys)
                    return Grown(WithPad(reply), bytes, shape);
                reply["gifts"].push_back(WithPad({{"gift_type", "gift"}, {"gift_to", "P1"}, {"gift_id", "1"}}));
                return Grown(reply, bytes, shape);
            }};
        const ReplyKind news{"news", "/news/kj_news_.json?t=", ReplyBytes::NEWS,
                             [](const ScriptedServer::Call&, std::size_t bytes, Shape shape) {
                                 if (shape != Shape::Keys)
                                     return Grown(WithPad({{"Android", Json::array()}}), bytes, shape);
                                 const Json item = WithPad({{"v", 1}, {"minDataVer", 1 << 30}, {"title", "News"}});
                                 return Grown({{"Android", {item}}}, bytes, shape);
                             }};
        const ReplyKind store{"store", "/store/android/kj_store_8.json?t=", ReplyBytes::STORE,
                              [](const ScriptedServer::Call&, std::size_t bytes, Shape shape) {
                                  const Json empty = Json::object();
                                  Json file = {{"sp", shape == Shape::Keys ? WithPad(empty) : empty},
                                               {"p", empty},
                                               {"b", Json::array()},
                                               {"c", Json::array()},
                                               {"sc", Json::array()}};
                                  return Grown(shape == Shape::Keys ? file : WithPad(file), bytes, shape);
                              }};

        const auto named = [](const ReplyKind& kind, Shape shape) {
            return fmt::format("{}{}FrameCpuUs", kind.name, NameOf(shape));
        };
        // One that refuses the version check asks for no pull.
        std::vector<std::vector<Answer>> rounds;
        for (const Shape shape : {Shape::Numbers, Shape::Keys, Shape::Lists, Shape::Objects, Shape::Deep}) {
            std::vector<Answer> round;
            for (const ReplyKind& kind :
                 {std::cref(version), std::cref(pull), std::cref(gifts), std::cref(news), std::cref(store)}) {
                if (shape != Shape::Deep || &kind != &pull)
                    round.push_back({kind, shape, named(kind, shape)});
            }
            rounds.push_back(std::move(round));
        }
        const std::pair<const ReplyKind&, Shape> pulls[] = {
            {pull, Shape::Deep},
            {pullReply, Shape::Keys},
            {pullPark, Shape::Keys},
            {pullPark, Shape::Lists},
        };
        for (const auto& [kind, shape] : pulls)
            rounds.push_back({{version, Shape::Numbers, ""}, {kind, shape, named(kind, shape)}});

        for (const std::vector<Answer>& round : rounds) {
            TemporaryFolder folder;
            std::filesystem::copy(park.path(), folder.path(), std::filesystem::copy_options::recursive);
            ScriptedServer server;
            drive::Driver game(folder.path());
            game.machine.settings.online = {.syncUrl = server.url, .secret = SECRET, .contentUrl = server.url};
            game.Start();
            game.Frames(60);
            for (const Answer& answer : round) {
                const ScriptedServer::Call call = server.Take(answer.kind.path);
                const std::string body = answer.kind.reply(call, answer.kind.bytes, answer.shape);
                // Every shape but the deepest is one that the reader takes.
                if (answer.shape != Shape::Deep && ParseJson(body).is_null())
                    state.SkipWithError(fmt::format("The reply for {} is refused", answer.figure).c_str());
                if (body.size() != answer.kind.bytes)
                    state.SkipWithError(
                        fmt::format("The reply for {} is of {} bytes", answer.figure, body.size()).c_str());
                const double frame = ReplyFrame(game, call, body);
                if (!answer.figure.empty())
                    bench::ReportLimit(state, answer.figure, frame, MAX_FRAME_CPU_US);
                // A sound pull of an older park is read whole, and its version taken.
                if (&answer.kind == &pull && answer.shape != Shape::Deep && QYSync::saveVersion() != 2)
                    state.SkipWithError(fmt::format("The pulled save of {} was not read", answer.figure).c_str());
            }
        }
        for (const ReplyKind& kind :
             {std::cref(version), std::cref(pull), std::cref(gifts), std::cref(news), std::cref(store)})
            state.counters[fmt::format("{}Bytes", kind.name)] = static_cast<double>(kind.bytes);
    }
}

} // namespace

BENCHMARK(LargestReplies)->Iterations(1)->Unit(benchmark::kMillisecond);
