/*
 * Checks file globs and the script commands expect-file and expect-file-text against a small tree
 * of real files. The fixture builds the tree in a scratch folder and makes that the engine's data
 * folder, so a pattern in a script line is matched there. One test asks PathGlob directly; the
 * others send a line through parser and driver and judge the message that comes back.
 */
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"
#include "engine/storage/PathGlob.h"
#include "engine/storage/Paths.h"

#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

#include <fstream>

namespace {

class ExpectFile : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Paths::SetDataFolder(data.Path());
        // The counts in the tests rest on this list: five files, three of them .json, two of those
        // under guest. A file added here changes the expected numbers below.
        for (const char* file :
             {"pellora.log", "Players/guest/records/a.json", "Players/guest/records/b.json",
              "Players/ann/records/c.json", "Players/ann/notes.txt"}) {
            std::filesystem::create_directories((data / file).parent_path());
            std::ofstream(data / file) << "x";
        }
    }
    void TearDown() override {
        // The data folder is global state, so it is put back before the scratch folder, a member
        // that outlives this call, is destroyed.
        engine::Paths::Reset();
        EngineFixture::TearDown();
    }

    // The failure message, empty when the one-line script passed.
    std::string Run(const std::string& line) {
        auto parsed = engine::automation::ScriptParser::Parse(line);
        // A parse error comes back the same way as a failed run, so a test can't tell from the
        // result alone which stage refused the line.
        if (!parsed.error.empty()) return parsed.error;
        engine::automation::ScriptDriver driver(engine(), {});
        return driver.Run(parsed.commands).message;
    }

    support::ScratchFolder data;
};

TEST_F(ExpectFile, GlobsFindFilesInsideTheDataFolderOnly) {
    using engine::PathGlob;
    EXPECT_EQ(PathGlob::Find(data.Path(), "Players/*/records/*.json").size(), 3u);
    EXPECT_EQ(PathGlob::Find(data.Path(), "**/*.json").size(), 3u);
    EXPECT_EQ(PathGlob::Find(data.Path(), "**").size(), 5u);
    // The ? stands for one character, here the e of guest.
    EXPECT_EQ(PathGlob::Find(data.Path(), "Players/gu?st/records/a.json").size(), 1u);
    EXPECT_EQ(PathGlob::Find(data.Path(), "Players").size(), 0u) << "a folder is not a file";
    EXPECT_TRUE(PathGlob::Find(data.Path(), "../*").empty());
    EXPECT_TRUE(PathGlob::Find(data.Path(), "/etc/*").empty());
    EXPECT_TRUE(PathGlob::MatchName("record-2026.json", "record-*.json"));
    EXPECT_FALSE(PathGlob::MatchName("record.json.tmp", "*.json"));
}

TEST_F(ExpectFile, PassesOnAMatchOrTheExactCountAndSaysWhatItFound) {
    EXPECT_EQ(Run("expect-file pellora.log"), "");
    EXPECT_EQ(Run("expect-file Players/*/records/*.json 3"), "");
    // A count of 0 turns the command round: it passes because nothing matches.
    EXPECT_EQ(Run("expect-file Players/ann/*.csv 0"), "");

    auto none = Run("expect-file Players/*/records/*.csv");
    EXPECT_NE(none.find("script line 1 (expect-file): no file matches 'Players/*/records/*.csv'"),
              std::string::npos)
        << none;
    auto miscount = Run("expect-file Players/guest/records/*.json 1");
    EXPECT_NE(miscount.find("expected 1 file(s) matching 'Players/guest/records/*.json', found 2"),
              std::string::npos)
        << miscount;
    // The found files are expected in name order, whatever order the file system lists them in.
    EXPECT_NE(miscount.find("Players/guest/records/a.json, Players/guest/records/b.json"), std::string::npos)
        << miscount;
    EXPECT_NE(Run("expect-file ../outside.txt").find("inside the data folder"), std::string::npos);
    EXPECT_NE(Run("expect-file pellora.log two").find("file count"), std::string::npos);
}

TEST_F(ExpectFile, TextPassesWhenAnyMatchingFileHoldsIt) {
    // Opening the stream replaces the "x" in c.json, while a.json and b.json keep theirs, so the
    // pass below rests on one file of three.
    std::ofstream(data / "Players/ann/records/c.json") << R"({"goal": 25, "alarm": "14:50"})";
    EXPECT_EQ(Run("expect-file-text Players/*/records/*.json \"alarm\": \"14:50\""), "");
    // Two different failures: here files match the pattern but none holds the text, while the .csv
    // pattern below matches no file at all.
    EXPECT_NE(Run("expect-file-text Players/guest/records/*.json 14:50").find("no file matching"),
              std::string::npos);
    EXPECT_NE(Run("expect-file-text Players/*.csv x").find("no file matches"), std::string::npos);
    EXPECT_NE(Run("expect-file-text ../outside.txt x").find("inside the data folder"), std::string::npos);
}

} // namespace
