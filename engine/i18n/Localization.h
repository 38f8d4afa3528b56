#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// String tables per locale, read from <folder>/<locale>/<table>.json ({"entry": "text"}).
// Lookups fall back from the current locale to the default locale, then to the caller's text.
class Localization {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kDefaultLocale = "zh-TW";
    static const std::vector<std::string>& SupportedLocales(); // "zh-TW", "ja", "en"

    // Adds every table found; a table already loaded under the same locale and name is replaced.
    // False when the folder cannot be read or some file is damaged (the good ones are still loaded).
    static bool LoadFolder(const std::filesystem::path& folder);
    static void AddTable(const std::string& locale, const std::string& table, Entries entries);
    // True when the table exists for the current or the default locale.
    static bool HasTable(std::string_view table);

    // False (and nothing changes) for a locale that is not supported.
    static bool SetLocale(std::string_view code);
    static const std::string& CurrentLocale();
    // The app's language tag: "tw", "jp" or "en".
    static std::string LanguageTag();

    // Maps a language request ("ja_JP.UTF-8", "en-US", "jp", "zh_TW", "") to a supported locale;
    // anything not Japanese or English gives the default locale.
    static std::string LocaleFromLanguage(std::string_view requested);
    // LocaleFromLanguage, then SetLocale; returns the chosen locale.
    static std::string SelectLocaleFrom(std::string requested);
    // The system language from LC_ALL, LC_MESSAGES or LANG, in that order; "" when none is set.
    static std::string SystemLanguage();

    static std::optional<std::string> Get(std::string_view table, std::string_view entry);
    static std::string GetOr(std::string_view table, std::string_view entry, std::string_view fallbackText);

    // Back to no tables, the default locale and no listeners; for tests and restarts.
    static void Reset();

    static inline Event<> localeChanged;
};

} // namespace engine
