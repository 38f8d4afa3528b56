/*
 * Keeps translated texts in one process-wide state and looks them up by table and entry, first in
 * the current locale and then in the default one. LoadFolder reads a folder per locale with a JSON
 * file per table, and AddTable stores the result. SetLocale changes which tables are consulted
 * first and raises localeChanged. Tables should be in place before lookups begin, since a miss is
 * logged once and then stays quiet until Reset.
 */
#include "engine/i18n/Localization.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

namespace engine {
namespace {

using Tables = std::map<std::string, Localization::Entries, std::less<>>;

// Texts are nested by locale, then table, then entry. The transparent comparator lets string_view
// keys be looked up without building a string.
struct LocalizationState {
    std::map<std::string, Tables, std::less<>> locales;
    std::string current{Localization::kDefaultLocale};
    std::set<std::tuple<std::string, std::string, std::string>> reportedMissing;
};

LocalizationState& State() {
    // Built on the first call, so it is ready even when used during the start-up of other static
    // objects.
    static LocalizationState state;
    return state;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The pointer leads into the shared state and is dead after Reset; FindEntry copies the text out
// for that reason.
const Localization::Entries* FindTable(std::string_view locale, std::string_view table) {
    auto& locales = State().locales;
    auto tables = locales.find(locale);
    if (tables == locales.end()) return nullptr;
    auto entries = tables->second.find(table);
    return entries == tables->second.end() ? nullptr : &entries->second;
}

std::optional<std::string> FindEntry(std::string_view locale, std::string_view table,
                                     std::string_view entry) {
    const auto* entries = FindTable(locale, table);
    if (!entries) return std::nullopt;
    auto found = entries->find(entry);
    if (found == entries->end()) return std::nullopt;
    return found->second;
}

void ReportMissingOnce(std::string_view table, std::string_view entry, bool defaultHasIt) {
    auto& state = State();
    // emplace reports false for a triple already seen. The current locale is part of it, so the
    // same entry is reported again after a switch to another locale.
    if (!state.reportedMissing.emplace(state.current, std::string(table), std::string(entry)).second) return;
    std::string message = "Localization: no entry " + Quoted(entry) + " in table " + Quoted(table) +
                          " for locale " + Quoted(state.current);
    message +=
        defaultHasIt ? ", using " + std::string(Localization::kDefaultLocale) : ", using the fallback text";
    Log::Warning(message);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // A file that cannot be opened leaves the text empty, which the JSON parser then rejects, so
    // ReadTableFile reports it like a malformed file.
    content << in.rdbuf();
    std::string text = content.str();
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

// Reads one table; nullopt (after logging) when the file is not a JSON object of texts.
std::optional<Localization::Entries> ReadTableFile(const std::filesystem::path& path) {
    // The last argument turns exceptions off; bad syntax comes back as a discarded value instead.
    auto json = nlohmann::json::parse(ReadWholeFile(path), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localization: table file " + path.string() + " is not a JSON object");
        return std::nullopt;
    }
    Localization::Entries entries;
    bool allTexts = true;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            entries.emplace(key, value.get<std::string>());
        else
            allTexts = false;
    }
    // One entry of another type rejects the whole table: {"ok": "OK", "n": 3} yields nothing, not
    // a table with one text.
    if (!allTexts) {
        Log::Error("Localization: table file " + path.string() + " has entries that are not texts");
        return std::nullopt;
    }
    return entries;
}

bool LoadLocaleFolder(const std::filesystem::path& folder, const std::string& locale) {
    bool ok = true;
    std::error_code ec;
    // If the folder cannot be opened, ec is set and the loop has nothing to visit; the return
    // statement then reports the failure.
    for (const auto& file : std::filesystem::directory_iterator(folder, ec)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") continue;
        auto entries = ReadTableFile(file.path());
        if (!entries) {
            // A bad file makes the result false, but the remaining tables are still loaded.
            ok = false;
            continue;
        }
        // The file name without its extension names the table, so "menu.json" in folder "ja" is
        // table "menu" of locale "ja".
        Localization::AddTable(locale, file.path().stem().string(), std::move(*entries));
    }
    return ok && !ec;
}

std::string LanguagePart(std::string_view requested) {
    // Cuts at the first separator: "ja_JP.UTF-8" gives "ja". With no separator the end is npos and
    // the whole text is kept.
    auto end = requested.find_first_of("_-.@");
    std::string language(requested.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

} // namespace

const std::vector<std::string>& Localization::SupportedLocales() {
    static const std::vector<std::string> locales{std::string(kDefaultLocale), "ja", "en"};
    return locales;
}

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("Localization: tables folder " + folder.string() + " does not exist");
        return false;
    }
    bool ok = true;
    // The load call stands before "&& ok" so that it runs for later locales even after one has
    // failed; the other way round, short-circuiting would skip them.
    for (const auto& locale : std::filesystem::directory_iterator(folder, ec))
        if (locale.is_directory())
            ok = LoadLocaleFolder(locale.path(), locale.path().filename().string()) && ok;
    return ok && !ec;
}

void Localization::AddTable(const std::string& locale, const std::string& table, Entries entries) {
    // A table with the same name is replaced, not merged. The locale is not checked against
    // SupportedLocales, so tables can be stored for one that SetLocale refuses.
    State().locales[locale][table] = std::move(entries);
}

bool Localization::HasTable(std::string_view table) {
    // A table found in just the default locale counts, matching the fallback in Get.
    return FindTable(State().current, table) || FindTable(kDefaultLocale, table);
}

bool Localization::SetLocale(std::string_view code) {
    const auto& supported = SupportedLocales();
    // The match is exact, so "EN" or "en_US" is refused and the current locale stays;
    // LocaleFromLanguage turns such forms into supported codes.
    if (std::find(supported.begin(), supported.end(), code) == supported.end()) {
        Log::Warning("Localization: locale " + Quoted(code) + " is not supported");
        return false;
    }
    auto& state = State();
    // Choosing the current locale again succeeds without raising the event.
    if (state.current == code) return true;
    // Stored before the event is raised, so a handler that looks up texts gets the new locale.
    state.current = std::string(code);
    localeChanged.Raise();
    return true;
}

// The reference follows the live setting: after a later SetLocale it reads as the new code. Copy
// it to remember the old one.
const std::string& Localization::CurrentLocale() {
    return State().current;
}

// These tags are not locale codes: "ja" is given as "jp", and a locale other than "ja" and "en" as
// "tw". Passing a tag to SetLocale fails for "jp".
std::string Localization::LanguageTag() {
    const auto& current = State().current;
    if (current == "ja") return "jp";
    if (current == "en") return "en";
    return "tw";
}

std::string Localization::LocaleFromLanguage(std::string_view requested) {
    const auto language = LanguagePart(requested);
    // Accepts "jp" as well, so the tag from LanguageTag leads back to "ja".
    if (language == "ja" || language == "jp") return "ja";
    if (language == "en") return "en";
    return std::string(kDefaultLocale);
}

std::string Localization::SelectLocaleFrom(std::string requested) {
    auto locale = LocaleFromLanguage(requested);
    // The result can be ignored because LocaleFromLanguage yields codes that are all in
    // SupportedLocales.
    SetLocale(locale);
    return locale;
}

std::string Localization::SystemLanguage() {
    // Follows the usual POSIX precedence, with LC_ALL overriding the others. A variable set to
    // empty text counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

std::optional<std::string> Localization::Get(std::string_view table, std::string_view entry) {
    const auto& current = State().current;
    if (auto text = FindEntry(current, table, entry)) return text;
    // When the default locale is current, the first lookup has already covered it, so a second one
    // is skipped.
    auto fallback = current == kDefaultLocale ? std::nullopt : FindEntry(kDefaultLocale, table, entry);
    // Reached even when the default locale has the text, so gaps in a translation show up in the
    // log.
    ReportMissingOnce(table, entry, fallback.has_value());
    return fallback;
}

std::string Localization::GetOr(std::string_view table, std::string_view entry,
                                std::string_view fallbackText) {
    auto text = Get(table, entry);
    // Only an absent entry gives the fallback; an entry whose text is empty is returned as it is.
    return text ? *text : std::string(fallbackText);
}

void Localization::Reset() {
    auto& state = State();
    state.locales.clear();
    // Assigned directly rather than through SetLocale, so returning to the default raises no
    // event.
    state.current = std::string(kDefaultLocale);
    state.reportedMissing.clear();
    localeChanged.Clear();
}

} // namespace engine
