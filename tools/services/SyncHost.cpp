/*
 * Keeps players, their saves, activated addresses and gifts, and answers the game's sync requests
 * about them. Answer picks a route by path and method; Dispatch then decodes the values, finds the
 * player's salt and checks the signature before it calls the handler. A refusal is also a JSON
 * reply, with an "error" field. All state lies in the folder, so handlers share nothing else, and
 * replies that carry a save or a gift are signed for the client to check.
 */
#include "tools/services/SyncHost.h"

#include "framework/qv/QVStringExtensions.h"
#include "platform/net/Md5.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t ID_LENGTH = 6;
constexpr std::size_t SALT_LENGTH = 32;
constexpr std::size_t CODE_LENGTH = 8;
// Converted to 86400000 milliseconds, the unit of Milliseconds(), so that the two can be added.
constexpr std::chrono::milliseconds CODE_LIFETIME = 24h;

std::int64_t Milliseconds() {
    // Counts from the epoch of the system clock, so a stored time still means the same after a
    // restart.
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

// "player" and "B2C3D4" give "player-B2C3D4.json". The id goes in as it is, so one that comes from
// a request must pass IsCode before the name is used.
std::string FileOf(std::string_view kind, std::string_view id) {
    return fmt::format("{}-{}.json", kind, id);
}

/// Names the player who activated the address first.
std::string EmailFile(std::string_view email) {
    // Lower case makes one address of all its spellings, and the hash keeps the address's own
    // characters out of the file name.
    return FileOf("email", platform::Md5(ToLower(email)));
}

/// Empty for an unknown player.
std::string SaltOf(const Folder& folder, std::string_view playerId) {
    // An empty salt doubles as the sign that there is no such player, on which Dispatch, Register
    // and QueueGift rely.
    return IsCode(playerId) ? GetString(folder.Read(FileOf("player", playerId)), "salt") : "";
}

bool IsEmailAddress(std::string_view text) {
    // Exactly one @ with something on both sides: "a@b" passes, "a@b@c" and "@b" do not.
    const auto halves = Split(text, '@');
    return halves.size() == 2 && !halves[0].empty() && !halves[1].empty() && text.find(' ') == text.npos;
}

Json Error(std::string_view reason) {
    return {{"error", reason}};
}

} // namespace

// One kind of request: where it goes, how many values its path must hold and what its hash covers.
// A pull has three values: player id, client salt and hash.
struct SyncHost::Route {
    std::string_view path;
    Json (SyncHost::*handler)(const Call&);
    /// After the game id, with the client salt and the hash.
    std::size_t valueCount;
    Signing signing = Signing::Player;
    /// A route that has one is a POST.
    std::string_view signedField;
};

std::optional<std::string> SyncHost::Answer(const Request& request) {
    static constexpr Route ROUTES[] = {
        {"/register/kj/", &SyncHost::Register, 3, Signing::SecretOnly},
        {"/register_email/kj/", &SyncHost::RegisterEmail, 3, Signing::Player, "email"},
        {"/verify_device/kj/", &SyncHost::VerifyDevice, 2, Signing::Unsigned},
        {"/sync/current_version/kj/", &SyncHost::CurrentVersion, 3},
        {"/sync/pull/kj/", &SyncHost::Pull, 3},
        {"/sync/push/kj/", &SyncHost::Push, 3, Signing::Player, "data"},
        {"/get_items/kj/", &SyncHost::GetItems, 3},
        {"/receive_item/kj/", &SyncHost::ReceiveItem, 4},
    };
    for (const Route& route : ROUTES) {
        // A route with a signed field takes only POST, one without only GET. With the wrong method
        // the search goes on and ends in "not found".
        if (request.path.starts_with(route.path) && request.isPost != route.signedField.empty())
            return ToJsonText(Dispatch(route, request));
    }
    return std::nullopt;
}

Json SyncHost::Dispatch(const Route& route, const Request& request) {
    Call call{request};
    // Split before decoding, so that an encoded slash stays inside its value.
    for (const std::string_view value : Split(std::string_view(request.path).substr(route.path.size()), '/'))
        call.values.push_back(platform::PercentDecode(value));
    // Must come first: the code below takes the first and last values, and handlers index into
    // them, without a check of their own.
    if (call.values.size() != route.valueCount)
        return Error("BadRequest");

    // A player who is only now registering has no salt yet, so it stays empty and the hash rests
    // on the secret alone.
    if (route.signing != Signing::SecretOnly) {
        call.playerId = call.values.front();
        call.playerSalt = SaltOf(_folder, call.playerId);
        if (call.playerSalt.empty())
            return Error("UnknownPlayer");
    }
    if (route.signing != Signing::Unsigned) {
        // The hash covers all values but itself. For a pull with the values P, S and H, the text
        // is "kj/P/S", S is the client salt and H must equal Sign of that text. A push adds its
        // data straight after S.
        const std::span signedValues = std::span(call.values).first(call.values.size() - 1);
        call.clientSalt = signedValues.back();
        const std::string field = request.isPost ? request.Field(route.signedField) : "";
        if (call.values.back() != Sign(call, fmt::format("kj/{}{}", fmt::join(signedValues, "/"), field)))
            return Error("BadSignature");
    }
    return (this->*route.handler)(call);
}

std::string SyncHost::Sign(const Call& call, const std::string& text) const {
    return platform::Md5(text + call.playerSalt + _secret);
}

Json SyncHost::Register(const Call&) {
    std::string id = RandomCode(ID_LENGTH);
    // Draws again while the id belongs to a player, whose record would otherwise be overwritten.
    while (!SaltOf(_folder, id).empty())
        id = RandomCode(ID_LENGTH);
    const std::string salt = RandomCode(SALT_LENGTH);
    _folder.Write(FileOf("player", id), {{"salt", salt}});
    Print("New player " + id);
    return {{"player_id", id}, {"player_ss", salt}, {"registered", 0}};
}

Json SyncHost::RegisterEmail(const Call& call) {
    const std::string email = call.request.Field("email");
    if (!IsEmailAddress(email))
        return Error("InvalidEmail");
    const std::string code = RandomCode(CODE_LENGTH);
    // The code is tied to the player who asked. The address itself is bound to nobody until
    // VerifyDevice.
    _folder.Write(FileOf("code", code),
                  {{"player", call.playerId}, {"email", email}, {"expires", Milliseconds() + CODE_LIFETIME.count()}});
    Print(fmt::format("Activation code for {}: {}  groovavivar://register/{}", email, code, code));
    // Tells whether the address already has a player; the code is issued in both cases.
    return {{"success", _folder.Read(EmailFile(email)).is_null() ? "EmailSent" : "NewDevice"}};
}

Json SyncHost::VerifyDevice(const Call& call) {
    // Codes are made of capitals, so " b2c3d4f5 " is brought to "B2C3D4F5" before the check.
    const std::string code = ToUpper(Trim(call.values[1]));
    const Json issued = IsCode(code) ? _folder.Read(FileOf("code", code)) : Json();
    // An unknown code leaves `issued` null, which names no player and so never matches the caller.
    if (GetString(issued, "player") != call.playerId || GetLong(issued, "expires") < Milliseconds())
        return Error("InvalidCode");
    // Deleted before either outcome below, so a code works once.
    _folder.Delete(FileOf("code", code));

    const std::string email = GetString(issued, "email");
    // An address keeps its first player. A second device is given that player's id and salt, with
    // which it can sign as that player from then on.
    if (const std::string owner = GetString(_folder.Read(EmailFile(email)), "player"); !owner.empty()) {
        return {{"success", "NewDevice"},
                {"player_id", owner},
                {"player_ss", SaltOf(_folder, owner)},
                {"player_email", email}};
    }
    _folder.Write(EmailFile(email), {{"player", call.playerId}, {"email", email}});
    Print(fmt::format("Player {} activated {}", call.playerId, email));
    return {{"success", "Activated"}, {"player_email", email}};
}

Json SyncHost::CurrentVersion(const Call& call) {
    return FindSave(call, false);
}

Json SyncHost::Pull(const Call& call) {
    return FindSave(call, true);
}

Json SyncHost::FindSave(const Call& call, bool withData) {
    const Json save = _folder.Read(FileOf("save", call.playerId));
    // Having no save yet is an answer, not an error.
    if (save.is_null())
        return {{"success", "NotFound"}};
    const int version = GetInt(save, "version");
    // Without data the signature covers an empty text in its place, so the two kinds of reply
    // differ in their hash. The client salt ties the hash to this request.
    const std::string data = withData ? GetString(save, "data") : "";
    Json reply{{"success", "Found"},
               {"id", version},
               {"h", Sign(call, call.playerId + call.clientSalt + std::to_string(version) + data)}};
    if (withData)
        reply["data"] = data;
    return reply;
}

Json SyncHost::Push(const Call& call) {
    const std::string data = call.request.Field("data");
    const Json record = ParseJson(data);
    // The field holds JSON as text within the JSON of the save, so it is parsed a second time.
    // Unless that gives an object, nothing is stored.
    if (!ParseJson(GetString(record, "globalDataString")).is_object())
        return Error("BadSave");

    // A device uploads at every pause, also before it has pulled a better park.
    const Json stored = _folder.Read(FileOf("save", call.playerId));
    const Json storedRecord = ParseJson(GetString(stored, "data"));
    for (const char* measure : {"xp", "dataVersion"}) {
        // Either measure being lower is enough to keep the stored save: with 500 xp and data
        // version 8 stored, 600 xp with version 7 is turned down. Equal values pass and are stored
        // as a new version.
        if (GetInt(record, measure) < GetInt(storedRecord, measure))
            return {{"success", "Kept"}};
    }
    // Counts saves accepted, not attempts: after version 4 a kept save leaves 4, and the next
    // accepted one becomes 5.
    const int version = GetInt(stored, "version") + 1;
    _folder.Write(FileOf("save", call.playerId), {{"version", version}, {"data", data}});
    Print(fmt::format("Player {} saved version {} with {} xp", call.playerId, version, GetInt(record, "xp")));
    return {{"success", "Saved"}, {"id", version}};
}

void SyncHost::QueueGift(Folder& folder, const std::string& playerId, const std::string& gift) {
    // Throws where a handler would reply, since there is no request to answer.
    if (SaltOf(folder, playerId).empty())
        throw std::runtime_error(
            fmt::format("There is no player {} in {}", playerId, folder.files().folder().string()));
    // The time in front keeps gifts in their order.
    const std::string id = std::to_string(Milliseconds()) + RandomCode(ID_LENGTH);
    folder.Write(FileOf("gift-" + playerId, id), {{"id", id}, {"gift", gift}});
}

Json SyncHost::GetItems(const Call& call) {
    constexpr const char* PUBLISHER = "1";
    constexpr const char* TYPE = "Gift";
    // Made an array at once, so that a player without gifts gets [] and not null.
    Json gifts = Json::array();
    // List sorts by name, so the oldest gift comes first. Nothing is deleted here: a gift is
    // offered again until ReceiveItem is called for it.
    for (const std::string& name : _folder.List("gift-" + call.playerId + "-")) {
        const Json queued = _folder.Read(name);
        const std::string id = GetString(queued, "id");
        const std::string gift = GetString(queued, "gift");
        gifts.push_back({{"gift_id", id},
                         {"gift_to", call.playerId},
                         {"gift_from", PUBLISHER},
                         {"gift_type", TYPE},
                         {"item_type", 0},
                         {"gift_str", gift},
                         {"h", Sign(call, fmt::format("{}{}{}{}{}{}", id, call.playerId, PUBLISHER, TYPE, gift,
                                                      call.clientSalt))}});
    }
    return {{"success", gifts.empty() ? "NotFound" : "Found"}, {"gifts", gifts}};
}

Json SyncHost::ReceiveItem(const Call& call) {
    const std::string& id = call.values[1];
    const std::string file = FileOf("gift-" + call.playerId, id);
    // IsCode is tested first, so an unfit id never reaches the disk. The player's id is part of
    // the file name, so players can only receive gifts of their own, and a second request for the
    // same gift ends here.
    if (!IsCode(id) || !_folder.files().Exists(file))
        return Error("UnknownItem");
    _folder.Delete(file);
    Print(fmt::format("Player {} received gift {}", call.playerId, id));
    return {{"success", "Received"}, {"id", id}};
}

} // namespace services
