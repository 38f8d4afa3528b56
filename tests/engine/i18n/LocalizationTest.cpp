/*
 * Covers locale selection, text lookup with its fallbacks, loading of table folders, and the
 * choice of system language from the environment. Localization keeps its tables and current locale
 * in static state, so the fixture resets it around each test and adds three small tables, one per
 * locale. A log sink gathers messages above plain information, which lets tests count how often a
 * problem was reported. Tests that load folders reset again first, so that only the loaded tables
 * can answer.
 */
#include "engine/i18n/Localization.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizedString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using engine::Localization;
using engine::LocalizedString;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        // Anything but Info is kept, so a test can also require that nothing at all was reported.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
            if (level != engine::LogLevel::Info) logged_.emplace_back(message);
        });
        // OnlyHere exists in this locale alone, which is what makes the fallback to the default
        // locale visible in other locales.
        Localization::AddTable("zh-TW", "Common",
                               {{"Confirm", "確認"}, {"Greeting", "{0}您好"}, {"OnlyHere", "只有中文"}});
        Localization::AddTable("ja", "Common", {{"Confirm", "確認"}, {"Greeting", "{0}さん、こんにちは"}});
        Localization::AddTable("en", "Common", {{"Confirm", "Confirm"}, {"Greeting", "Hello, {0}"}});
    }

    void TearDown() override {
        // The sink holds this fixture's pointer, so it must go before the fixture is destroyed.
        engine::Log::RemoveSink(sink_);
        Localization::Reset();
        // The path is empty unless MakeFolder ran. Without that check, tests that made no folder
        // would pass an empty path on.
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // The process id and the test name keep tests that run at the same time in separate folders.
    // It must be called before WriteFile, which resolves its paths against the stored folder.
    std::filesystem::path MakeFolder() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pellora-i18n-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        return folder_;
    }

    void WriteFile(const std::filesystem::path& relative, std::string_view content) {
        auto path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the bytes as given, including a byte order mark. The temporary stream
        // closes at the end of the statement, so the file is complete before anything reads it.
        std::ofstream(path, std::ios::binary) << content;
    }

    // Counts lines, not occurrences: a line that contains the part twice adds one.
    std::size_t LoggedContaining(std::string_view part) const {
        std::size_t count = 0;
        for (const auto& line : logged_)
            if (line.find(part) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::string> logged_;

private:
    std::uint64_t sink_ = 0;
    std::filesystem::path folder_;
};

} // namespace

// Case, the separator and any region or encoding suffix do not matter, so "JA-jp" and
// "ja_JP.UTF-8" both give ja. The language part must match as a whole, which is why "english" is
// not taken for en. Whatever is not recognised, including the empty string, lands on zh-TW. The
// tag is a separate short code: ja has the tag "jp".
TEST_F(LocalizationTest, LanguageRequestsMapToSupportedLocalesAndTags) {
    struct Case {
        const char* requested;
        const char* locale;
        const char* tag;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", "ja", "jp"},
        {"ja", "ja", "jp"},
        {"JA-jp", "ja", "jp"},
        {"jp", "ja", "jp"},
        {"en_US", "en", "en"},
        {"en_GB.UTF-8", "en", "en"},
        {"en", "en", "en"},
        {"EN", "en", "en"},
        {"zh_TW", "zh-TW", "tw"},
        {"zh-TW", "zh-TW", "tw"},
        {"zh_CN.UTF-8", "zh-TW", "tw"},
        {"fr_FR", "zh-TW", "tw"},
        {"C", "zh-TW", "tw"},
        {"", "zh-TW", "tw"},
        {"english", "zh-TW", "tw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requested);
        EXPECT_EQ(Localization::SelectLocaleFrom(c.requested), c.locale);
        EXPECT_EQ(Localization::CurrentLocale(), c.locale);
        EXPECT_EQ(Localization::LanguageTag(), c.tag);
    }
}

// Under en, OnlyHere is found in the zh-TW table, so the default locale is tried before giving up.
// Get then returns nullopt, while GetOr returns the caller's text. That text is a last resort and
// does not replace an entry that exists.
TEST_F(LocalizationTest, LookupFallsBackToDefaultLocaleThenToFallbackText) {
    ASSERT_EQ(Localization::CurrentLocale(), "zh-TW");
    EXPECT_EQ(Localization::Get("Common", "Confirm"), "確認");
    ASSERT_TRUE(Localization::SetLocale("en"));
    EXPECT_EQ(Localization::Get("Common", "Confirm"), "Confirm");
    EXPECT_EQ(Localization::Get("Common", "OnlyHere"), "只有中文");
    EXPECT_EQ(Localization::Get("Common", "Nowhere"), std::nullopt);
    EXPECT_EQ(Localization::Get("NoSuchTable", "Confirm"), std::nullopt);
    EXPECT_EQ(Localization::GetOr("Common", "Nowhere", "預設"), "預設");
    EXPECT_EQ(Localization::GetOr("Common", "Confirm", "預設"), "Confirm");
}

// A text found only through the default locale still counts as missing in ja, so OnlyHere is
// reported. Three rounds leave one line per entry. Switching to en makes Nowhere reportable again,
// which brings its total to two.
TEST_F(LocalizationTest, EachMissingEntryIsLoggedOncePerLocale) {
    Localization::SetLocale("ja");
    for (int i = 0; i < 3; ++i) {
        Localization::Get("Common", "OnlyHere");
        Localization::GetOr("Common", "Nowhere", "x");
    }
    EXPECT_EQ(LoggedContaining("\"OnlyHere\""), 1u);
    EXPECT_EQ(LoggedContaining("\"Nowhere\""), 1u);
    Localization::SetLocale("en");
    Localization::Get("Common", "Nowhere");
    EXPECT_EQ(LoggedContaining("\"Nowhere\""), 2u);
    EXPECT_EQ(LoggedContaining("\"Confirm\""), 0u);
}

// After Reset the current locale is already zh-TW, so setting it succeeds without raising the
// event. An unsupported locale returns false and leaves both the locale and the count as they
// were.
TEST_F(LocalizationTest, LocaleChangedIsRaisedOnlyOnARealChange) {
    int raised = 0;
    Localization::localeChanged.Add([&] { ++raised; });
    EXPECT_TRUE(Localization::SetLocale("zh-TW"));
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Localization::SetLocale("ja"));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Localization::SetLocale("fr"));
    EXPECT_EQ(Localization::CurrentLocale(), "ja");
    EXPECT_EQ(raised, 1);
}

// The same const object gives different text after a locale change, so the lookup happens at each
// call. Without arguments the placeholder stays visible, and surplus arguments are ignored. A
// missing entry shows its own name, and an empty reference gives empty text.
TEST_F(LocalizationTest, LocalizedStringRendersArgumentsInTheCurrentLocale) {
    const LocalizedString greeting{"Common", "Greeting"};
    EXPECT_EQ(greeting.GetLocalizedString("小明"), "小明您好");
    Localization::SetLocale("en");
    EXPECT_EQ(greeting.GetLocalizedString(std::string("Amy")), "Hello, Amy");
    EXPECT_EQ(greeting.GetLocalizedString(), "Hello, {0}");
    EXPECT_EQ(greeting.GetLocalizedString(std::vector<std::string>{"Bo", "extra"}), "Hello, Bo");
    EXPECT_EQ((LocalizedString{"Common", "Greeting"}).GetLocalizedString(42), "Hello, 42");
    EXPECT_EQ((LocalizedString{"Common", "Missing"}).GetLocalizedString(), "Missing");
    EXPECT_EQ(LocalizedString{}.GetLocalizedString(), "");
    EXPECT_TRUE(LocalizedString{}.IsEmpty());
}

TEST_F(LocalizationTest, LoadFolderReadsTablesPerLocaleAndSkipsDamagedFiles) {
    Localization::Reset();
    auto folder = MakeFolder();
    // Starts with a UTF-8 byte order mark, which must be skipped before the JSON is read.
    WriteFile("zh-TW/Menu.json", "\xEF\xBB\xBF{\"Start\": \"開始\"}");
    WriteFile("en/Menu.json", R"({"Start": "Start"})");
    // Three kinds of damage: text cut off in the middle, a top level that is not an object, and a
    // value that is not a string.
    WriteFile("en/Broken.json", R"({"Start": )");
    WriteFile("en/Array.json", R"(["Start"])");
    WriteFile("en/Numbers.json", R"({"Start": 1})");
    WriteFile("en/notes.txt", "not a table");

    // False reports that some file was damaged, yet the good tables loaded in the same call stay
    // usable, as the next lookups show.
    EXPECT_FALSE(Localization::LoadFolder(folder));
    EXPECT_EQ(Localization::Get("Menu", "Start"), "開始");
    Localization::SetLocale("en");
    EXPECT_EQ(Localization::Get("Menu", "Start"), "Start");
    EXPECT_TRUE(Localization::HasTable("Menu"));
    for (const char* damaged : {"Broken", "Array", "Numbers"}) {
        SCOPED_TRACE(damaged);
        EXPECT_FALSE(Localization::HasTable(damaged));
        EXPECT_EQ(LoggedContaining(std::string(damaged) + ".json"), 1u);
    }
    // A file without the .json ending is passed over and does not become a table.
    EXPECT_FALSE(Localization::HasTable("notes"));
}

TEST_F(LocalizationTest, LoadFolderOfAMissingFolderLogsAnError) {
    EXPECT_FALSE(Localization::LoadFolder("/nonexistent/pellora/localization"));
    EXPECT_EQ(LoggedContaining("/nonexistent/pellora/localization"), 1u);
}

TEST_F(LocalizationTest, ShippedCommonTableHasTheButtonTextsInEveryLocale) {
    // Removes the fixture's own Common table, which could otherwise supply the expected words in
    // place of the shipped files.
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadFolder(std::filesystem::path(PELLORA_SOURCE_DIR) / "assets/localization"));
    const std::pair<const char*, std::vector<std::string>> expected[] = {
        {"zh-TW", {"確認", "取消", "關閉"}},
        {"ja", {"確認", "キャンセル", "閉じる"}},
        {"en", {"Confirm", "Cancel", "Close"}},
    };
    for (const auto& [locale, texts] : expected) {
        SCOPED_TRACE(locale);
        Localization::SetLocale(locale);
        std::vector<std::string> found;
        // The "?" stands out in the comparison if an entry is missing everywhere.
        for (const char* entry : {"Confirm", "Cancel", "Close"})
            found.push_back(Localization::GetOr("Common", entry, "?"));
        EXPECT_EQ(found, texts);
    }
    // Catches an entry that is absent in one locale but filled from the default, since that is
    // logged even when a text is found.
    EXPECT_TRUE(logged_.empty());
}

TEST_F(LocalizationTest, SystemLanguagePrefersLcAllThenLcMessagesThenLang) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies are kept because a pointer from getenv may no longer be valid once setenv or unsetenv
    // has run.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // A nullptr leaves the variable unset, and "" sets it to empty text. Both are passed over: in
    // the second row the empty LC_ALL gives way to LC_MESSAGES.
    const Case cases[] = {
        {"ja_JP.UTF-8", "en_US", "zh_TW", "ja_JP.UTF-8"},
        {"", "en_US", "zh_TW", "en_US"},
        {nullptr, nullptr, "zh_TW.UTF-8", "zh_TW.UTF-8"},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                ::setenv(names[i], values[i], 1);
            else
                ::unsetenv(names[i]);
        }
        EXPECT_EQ(Localization::SystemLanguage(), c.expected);
    }
    // Puts the environment back for the rest of the process. The loop above uses EXPECT and not
    // ASSERT, so a failed case still reaches this point.
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}
