/*
 * Turns a TOML text into a `SettingValues` in one pass. `LoadSettings` fetches the bytes with a
 * bounded read and hands them to `ParseSettings`, where one `Reader` holds the parsed document
 * while `ReadValues` overwrites the defaults key by key. The reader gathers each key it is asked
 * for, and what the document holds beyond those is logged at the end. A value of the wrong kind
 * throws, while a key that nobody asked for leaves no more than a log line.
 */
#include "platform/storage/Settings.h"

#include "platform/Log.h"
#include "platform/storage/RegularFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>

namespace platform {
namespace {

/// Takes values out of a TOML document by their dotted keys. A missing key leaves its value alone.
class Reader {
public:
    Reader(toml::table document, std::string_view sourceName)
        : _document(std::move(document)), _sourceName(sourceName) {}

    void Read(std::string_view key, std::string& value) { ReadAs(key, value, "a text in quotes"); }
    void Read(std::string_view key, bool& value) { ReadAs(key, value, "true or false"); }

    /// `names` follows the order of the enumerators.
    template <typename Enum>
    void Choose(std::string_view key, Enum& value, const std::vector<std::string_view>& names) {
        // The search starts from the name of the present value, so a missing key finds that same
        // enumerator again. With `ads` at `Ask`, no key leaves "ask" at index 0, and "skip" is
        // found at index 2, which is `Ads::Skip`. The list must therefore have a name for every
        // enumerator.
        std::string name(names[static_cast<std::size_t>(value)]);
        Read(key, name);
        const auto found = std::ranges::find(names, name);
        if (found == names.end())
            Reject(key, fmt::format("one of {}", fmt::join(names, ", ")));
        value = static_cast<Enum>(found - names.begin());
    }

    void LogUnknownKeys() const { LogUnknownKeys(_document, ""); }

private:
    template <typename T>
    void ReadAs(std::string_view key, T& value, std::string_view expectation) {
        // Noted even when the document lacks the key, since this set is what `LogUnknownKeys`
        // compares against.
        _knownKeys.emplace(key);
        const auto node = _document.at_path(key);
        // A missing key gives an empty node and passes; a number where a text belongs throws.
        if (node && !node.is<T>())
            Reject(key, expectation);
        value = node.value_or(value);
    }

    [[noreturn]] void Reject(std::string_view key, std::string_view expectation) const {
        throw std::runtime_error(fmt::format("{}: {} must be {}", _sourceName, key, expectation));
    }

    // Walks down the tables and joins their names with dots, so `sync_url` under `[online]` is
    // looked up as "online.sync_url". Anything that is no table counts as one setting, an array
    // included.
    void LogUnknownKeys(const toml::table& table, const std::string& prefix) const {
        for (const auto& [name, node] : table) {
            const std::string key = prefix + std::string(name.str());
            if (node.is_table())
                LogUnknownKeys(*node.as_table(), key + ".");
            else if (!_knownKeys.contains(key))
                Log("{}: there is no setting {}", _sourceName, key);
        }
    }

    toml::table _document;
    // A view: the caller's text must outlive the reader.
    std::string_view _sourceName;
    std::set<std::string> _knownKeys;
};

void ReadLinks(Reader& reader, SettingValues::Links& links) {
    reader.Read("links.store_page", links.storePage);
    reader.Read("links.studio_games", links.studioGames);
    reader.Read("links.publisher_games", links.publisherGames);
    reader.Read("links.partner_game", links.partnerGame);
    reader.Read("links.privacy_policy", links.privacyPolicy);
    reader.Read("links.analytics_policy", links.analyticsPolicy);
}

void ReadCredits(Reader& reader, SettingValues::Credits& credits) {
    const auto readCredit = [&](std::string_view role, SettingValues::Credit& credit) {
        reader.Read(fmt::format("credits.{}.name", role), credit.name);
        reader.Read(fmt::format("credits.{}.link", role), credit.link);
    };
    reader.Read("credits.studio", credits.studio);
    readCredit("first_author", credits.firstAuthor);
    readCredit("second_author", credits.secondAuthor);
    readCredit("artist", credits.artist);
    readCredit("publisher", credits.publisher);
    reader.Read("credits.engine", credits.engine);
    reader.Read("credits.framework", credits.framework);
    // Keys count from 1, so `legalLines[0]` is "credits.legal_1".
    for (std::size_t i = 0; i < credits.legalLines.size(); i++)
        reader.Read(fmt::format("credits.legal_{}", i + 1), credits.legalLines[i]);
}

SettingValues ReadValues(Reader& reader) {
    SettingValues values;
    reader.Read("online.sync_url", values.online.syncUrl);
    reader.Read("online.secret", values.online.secret);
    reader.Read("online.content_url", values.online.contentUrl);
    reader.Read("online.report_url", values.online.reportUrl);
    reader.Choose("stand_ins.purchases", values.standIns.purchases, {"ask", "succeed", "fail", "off"});
    reader.Choose("stand_ins.ads", values.standIns.ads, {"ask", "finish", "skip", "off"});
    ReadLinks(reader, values.links);
    ReadCredits(reader, values.credits);
    return values;
}

} // namespace

SettingValues ParseSettings(std::string_view toml, std::string_view sourceName) {
    try {
        Reader reader(toml::parse(toml), sourceName);
        SettingValues values = ReadValues(reader);
        // Must follow `ReadValues`: before it no key is known, and every setting would be logged.
        reader.LogUnknownKeys();
        return values;
    } catch (const toml::parse_error& error) {
        // Puts the line number of the malformed TOML after the source name, as in "settings:3:
        // ...". What `Reject` throws is no `parse_error` and passes through as it is.
        throw std::runtime_error(fmt::format("{}:{}: {}", sourceName, error.source().begin.line, error.description()));
    }
}

SettingValues LoadSettings(const std::filesystem::path& file, SettingsFile kind) {
    const RegularFileRead read = ReadRegularFile(file, {.maxBytes = SETTINGS_MAX_BYTES});
    if (read.IsMissing()) {
        if (kind == SettingsFile::Default)
            return {};
        throw std::runtime_error(fmt::format("Could not read {}: it is not there", file.string()));
    }
    // Holds for the default file too: one that is there but cannot be read throws, so that the
    // player's settings are not silently replaced by defaults.
    if (!read)
        throw std::runtime_error(read.error);
    return ParseSettings(read.bytes, file.string());
}

} // namespace platform
