/*
 * Checks that settings load from the shipped defaults, optionally with an override file on top,
 * and that a bad file is refused with a message naming the cause. Settings is reached through
 * static calls, so a value loaded or set in one test would still be there in the next; the fixture
 * therefore resets it after each test. Override files go into the fixture's scratch folder, and
 * their path is the second argument of Load.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/AtomicFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Settings;

std::filesystem::path ShippedDefaults() {
    return std::filesystem::path(PELLORA_SOURCE_DIR) / "assets" / "settings.json";
}

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::Reset(); }

    // Each call replaces the same override.json, so a returned path leads to the latest text, not
    // to the text it was made with. Load the file before asking for another one.
    std::filesystem::path Override(const std::string& text) {
        auto path = scratch_ / "override.json";
        engine::AtomicFile::Write(path, text);
        return path;
    }

    support::ScratchFolder scratch_;
};

TEST_F(SettingsTest, ShippedDefaultsHoldEveryKey) {
    ASSERT_TRUE(Settings::Load(ShippedDefaults()));
    for (const char* key : {"backend.baseUrl", "backend.testAccount", "companion.accountName",
                            "storage.externalFolder", "content.catalogUrl", "language"})
        EXPECT_EQ(Settings::GetString(key), "") << key;
    EXPECT_FALSE(Settings::GetString("cipher.tag").empty());
    EXPECT_EQ(Settings::GetString("app.urlScheme"), "pellora");
    EXPECT_EQ(Settings::GetString("app.trainingScheme"), "pellora.training");
    EXPECT_EQ(Settings::GetString("app.packageId"), "com.korvantis.pellora");
    EXPECT_EQ(Settings::GetString("network.reachability"), "auto");
    EXPECT_TRUE(Settings::GetStringList("companion.installedApps").empty());
    EXPECT_FALSE(Settings::GetBool("bridge.openPages"));
}

TEST_F(SettingsTest, OverrideSetsKnownKeysFlatOrNested) {
    // The same dotted name can be written in two ways: "backend.baseUrl" as one flat key, or
    // "installedApps" inside a "companion" object, which is read back as
    // "companion.installedApps".
    auto path =
        Override(R"({"backend.baseUrl": "http://127.0.0.1:8080", "companion": {"installedApps": ["a.b"]},)"
                 R"( "bridge.openPages": true, "network.reachability": "none"})");
    ASSERT_TRUE(Settings::Load(ShippedDefaults(), path)) << Settings::LastError();
    EXPECT_EQ(Settings::GetString("backend.baseUrl"), "http://127.0.0.1:8080");
    EXPECT_EQ(Settings::GetStringList("companion.installedApps"), std::vector<std::string>{"a.b"});
    EXPECT_TRUE(Settings::GetBool("bridge.openPages"));
    EXPECT_EQ(Settings::GetString("network.reachability"), "none");
    // A key that the override leaves out keeps its shipped value.
    EXPECT_EQ(Settings::GetString("app.urlScheme"), "pellora");
}

TEST_F(SettingsTest, RefusedOverrideNamesTheProblemAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The first case pairs a good key with one that differs from it only in case. The good value
    // must not get through either, so a refusal covers the whole file. The last case is valid JSON
    // but a list, and gets the same message as the cut-off text before it.
    for (const auto& [text, message] : std::vector<Case>{
             {R"({"backend.baseUrl": "http://x", "backend.baseURL": "http://y"})",
              "unknown key \"backend.baseURL\""},
             {R"({"bridge.openPages": "yes"})", "\"bridge.openPages\" must be true or false"},
             {R"({"companion.installedApps": [1]})", "\"companion.installedApps\" must be a list of texts"},
             {R"({"network.reachability": "wifi"})", "\"network.reachability\" cannot be \"wifi\""},
             {R"({"backend.baseUrl": )", "is not a JSON object"},
             {R"(["backend.baseUrl"])", "is not a JSON object"}}) {
        EXPECT_FALSE(Settings::Load(ShippedDefaults(), Override(text))) << text;
        // Looks for a part of the message, so the wording around it is free to change.
        EXPECT_NE(Settings::LastError().find(message), std::string::npos) << Settings::LastError();
        EXPECT_EQ(Settings::GetString("backend.baseUrl"), "") << text;
    }
}

TEST_F(SettingsTest, MissingFilesAreReported) {
    // An override that is asked for but missing fails the load instead of being skipped.
    EXPECT_FALSE(Settings::Load(ShippedDefaults(), scratch_ / "none.json"));
    EXPECT_NE(Settings::LastError().find("none.json"), std::string::npos);
    EXPECT_FALSE(Settings::Load(scratch_ / "no-defaults.json"));
    EXPECT_EQ(Settings::GetString("app.urlScheme"), "");
}

TEST_F(SettingsTest, SetReplacesValuesAndWrongKindReadsAsEmpty) {
    Settings::Set("language", "en");
    Settings::Set("bridge.openPages", true);
    EXPECT_EQ(Settings::GetString("language"), "en");
    EXPECT_TRUE(Settings::GetBool("bridge.openPages"));
    // A text read as a bool gives false and as an int gives 0; an unknown key reads as empty text.
    EXPECT_FALSE(Settings::GetBool("language"));
    EXPECT_EQ(Settings::GetInt("language"), 0);
    EXPECT_EQ(Settings::GetString("no.such.key"), "");
}

} // namespace
