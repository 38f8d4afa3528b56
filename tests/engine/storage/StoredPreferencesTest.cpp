/*
 * Checks what the preference store keeps on disk and how it copes with bad content. The tests
 * change values, then call Open again on the same path, so that what they read next comes from the
 * file and not from memory. Damaged text is planted with AtomicFile and the store reopened over
 * it; the rejected text must then be found in a ".bad" file beside the original. The last test has
 * no fixture, as it checks the store opening itself in the data folder.
 */
#include "engine/storage/StoredPreferences.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::StoredPreferences;

class StoredPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override { StoredPreferences::Open(Path()); }
    void TearDown() override { StoredPreferences::Close(); }
    [[nodiscard]] std::filesystem::path Path() const { return scratch_ / "prefs.json"; }

    support::ScratchFolder scratch_;
};

TEST_F(StoredPreferencesTest, ValuesPersistAcrossReopenWithTheirTypes) {
    StoredPreferences::SetInt("KEY_WEEKLY_GOAL_DAYS_1024", 5);
    StoredPreferences::SetFloat("KEY_GAME_PROMPT_TIME", 2.5f);
    StoredPreferences::SetString("KEY_ACCOUNT_INFO", "{\"account\":\"a\"}");
    // An empty string is a stored value like another: after the reopen the key exists and the
    // default is not used.
    StoredPreferences::SetString("EMPTY", "");
    StoredPreferences::Open(Path());
    // The default differs from the stored value, so a lost entry would show up as 7.
    EXPECT_EQ(StoredPreferences::GetInt("KEY_WEEKLY_GOAL_DAYS_1024", 7), 5);
    EXPECT_FLOAT_EQ(StoredPreferences::GetFloat("KEY_GAME_PROMPT_TIME", 3), 2.5f);
    EXPECT_EQ(StoredPreferences::GetString("KEY_ACCOUNT_INFO"), "{\"account\":\"a\"}");
    EXPECT_TRUE(StoredPreferences::HasKey("EMPTY"));
    EXPECT_EQ(StoredPreferences::GetString("EMPTY", "default"), "");
}

TEST_F(StoredPreferencesTest, MissingKeyOrOtherTypeGivesTheDefault) {
    StoredPreferences::SetInt("int", 1);
    StoredPreferences::SetFloat("float", 1.5f);
    StoredPreferences::SetString("string", "1");
    EXPECT_EQ(StoredPreferences::GetInt("missing", 7), 7);
    // Types are not converted: 1.5 is not cut to 1 and the text "1" is not parsed, so both give 7.
    EXPECT_EQ(StoredPreferences::GetInt("float", 7), 7);
    EXPECT_EQ(StoredPreferences::GetInt("string", 7), 7);
    EXPECT_FLOAT_EQ(StoredPreferences::GetFloat("int", 3), 3);
    EXPECT_EQ(StoredPreferences::GetString("int", "d"), "d");
}

TEST_F(StoredPreferencesTest, DeletesAreWrittenThroughAndNotified) {
    std::vector<std::string> changes;
    auto token = StoredPreferences::changed.Add([&](const std::string& key) { changes.push_back(key); });
    StoredPreferences::SetInt("a", 1);
    StoredPreferences::SetInt("b", 2);
    StoredPreferences::DeleteKey("a");
    // Deleting a key that was not there raises no event, so it has no entry in the list checked
    // below.
    StoredPreferences::DeleteKey("never-set");
    StoredPreferences::Open(Path());
    EXPECT_FALSE(StoredPreferences::HasKey("a"));
    EXPECT_TRUE(StoredPreferences::HasKey("b"));
    StoredPreferences::DeleteAll();
    StoredPreferences::Open(Path());
    EXPECT_FALSE(StoredPreferences::HasKey("b"));
    // The event is static and the listener holds a reference to the local list, so it has to go
    // before the test returns.
    StoredPreferences::changed.Remove(token);
    // The two sets and the delete of "a" name their keys, and DeleteAll adds the last entry, which
    // names none. Reopening twice reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "b", "a", ""}));
}

TEST_F(StoredPreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Text cut off in the middle, valid JSON that is not an object, text that is not JSON, and a
    // lone brace.
    const std::vector<std::string> damagedFiles{"{\"a\": {\"type\": \"int\", \"val", "[1,2]", "not json",
                                                "{"};
    for (const auto& damaged : damagedFiles) {
        ASSERT_TRUE(engine::AtomicFile::Write(Path(), damaged));
        std::vector<std::string> errors;
        auto sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        StoredPreferences::Open(Path());
        // The sink refers to this pass's error list, so it is removed before that list goes out of
        // scope.
        engine::Log::RemoveSink(sink);
        EXPECT_FALSE(StoredPreferences::HasKey("a")) << damaged;
        EXPECT_EQ(engine::AtomicFile::ReadBytes(scratch_ / "prefs.json.bad"), damaged);
        EXPECT_FALSE(std::filesystem::exists(Path())) << damaged;
        ASSERT_EQ(errors.size(), 1u) << damaged;
        EXPECT_NE(errors[0].find("prefs.json"), std::string::npos);
        // The store has to stay usable after the loss. This also writes a new file, which the next
        // pass replaces with its own damaged text.
        StoredPreferences::SetInt("b", 1);
        EXPECT_EQ(StoredPreferences::GetInt("b"), 1);
    }
    // The last three damaged files are kept, newest first.
    EXPECT_EQ(engine::AtomicFile::ReadBytes(scratch_ / "prefs.json.bad.1"), damagedFiles[2]);
    // Four files were damaged in turn: index 3 is in ".bad", 2 in ".bad.1", 1 here, and index 0
    // has dropped off the end.
    EXPECT_EQ(engine::AtomicFile::ReadBytes(scratch_ / "prefs.json.bad.2"), damagedFiles[1]);
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "prefs.json.bad.3"));
}

TEST_F(StoredPreferencesTest, AnEntryOfTheWrongTypeDropsThatEntryOnly) {
    // In turn: a value that does not fit its type, an unknown type, a bare number, a number beyond
    // the range of a float (about 3.4e38), and an entry without a value.
    for (const char* entry : {R"({"type": "int", "value": "x"})", R"({"type": "date", "value": 1})", "5",
                              R"({"type": "float", "value": 1e300})", R"({"type": "int"})"}) {
        const std::string file = std::string(R"({"a": )") + entry + R"(, "b": {"type": "int", "value": 2}})";
        ASSERT_TRUE(engine::AtomicFile::Write(Path(), file));
        StoredPreferences::Open(Path());
        EXPECT_FALSE(StoredPreferences::HasKey("a")) << entry;
        EXPECT_EQ(StoredPreferences::GetInt("b"), 2) << entry;
        // The store carries on with "b", yet the file's full text is kept aside, the dropped entry
        // included.
        EXPECT_EQ(engine::AtomicFile::ReadBytes(scratch_ / "prefs.json.bad"), file);
    }
}

TEST(StoredPreferencesDefault, OpensPrefsFileInTheDataFolder) {
    support::ScratchFolder scratch;
    engine::Paths::SetDataFolder(scratch.Path());
    // A store left open by earlier code would keep its own path; once closed, the SetString below
    // has to open the default file.
    StoredPreferences::Close();
    StoredPreferences::SetString("k", "v");
    EXPECT_TRUE(std::filesystem::exists(scratch / "prefs.json"));
    // Closed while the scratch folder and the data folder setting still stand, so that later tests
    // start without them.
    StoredPreferences::Close();
    engine::Paths::Reset();
}

} // namespace
