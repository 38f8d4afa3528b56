#include "services/platform/QuelmarTableFile.h"
#include "services/platform/PlatformUtility.h"
#include "services/platform/QuelmarTableJsonObject.h"

#include "core/SystemUtility.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Utf8Bom.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::json::Json;
using ::testing::HasSubstr;
using ::testing::Not;

// Everything the companion apps may write, keys this app does not know included.
const std::string kSharedTable =
    R"({"moreSPOZ":3,"Table":["com.korvantis.walk","com.korvantis.draw"],"OpenCourse":1,)"
    R"("account":"QUNDT1VOVA==","member_code":"TUMrLz0=","presetSPOZ":12,)"
    R"("TrainingAPP":"com.korvantis.walk","TodayCourse":[{"trainingType":"bm07",)"
    R"("trainingTime":"5","difficulty":"2","isFinished":"0"}],)"
    R"("launcherTheme":{"dark":true,"scale":1.5},"note":"保留"})";

class QuelmarTableFileTest : public support::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The storage root exists from the start but the folder inside it does not, so a test
        // decides for itself whether folder and file are present.
        storage = scratch() / "sdcard";
        fs::create_directories(storage);
        bridge.externalStoragePath = storage.string();
    }

    [[nodiscard]] fs::path Folder() const { return storage / "QuelmarTable"; }
    // The name ends in .csv although the content is JSON; both names must match what
    // PlatformUtility builds from the bridge's storage path.
    [[nodiscard]] fs::path File() const { return Folder() / "quelmarTable.csv"; }

    // Writes the bytes as given, in binary mode so that no newline translation alters them. No
    // byte order mark is added; a test that wants one puts it in front itself.
    void WriteShared(const std::string& bytes) const {
        fs::create_directories(Folder());
        std::ofstream(File(), std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string SharedBytes() const {
        // With no bytes to read, the result is text that has no mark and is not JSON, so
        // SharedJson cannot pass on a missing file.
        return engine::AtomicFile::ReadBytes(File()).value_or("<none>");
    }
    // The file's JSON after the mark, which every write must keep.
    [[nodiscard]] Json SharedJson() const {
        auto bytes = SharedBytes();
        EXPECT_TRUE(engine::Utf8Bom::StartsWith(bytes));
        return Json::parse(engine::Utf8Bom::Strip(bytes));
    }

    support::RecordingBridge bridge;
    fs::path storage;
};

TEST_F(QuelmarTableFileTest, AMissingFolderOrFileReadsAsEmptyAndNothingIsCreated) {
    // The order matters: the first pass needs the folder to be absent, and the second creates it.
    for (bool withFolder : {false, true}) {
        if (withFolder) fs::create_directories(Folder());
        // The old text shows that a failed read clears the caller's string instead of leaving it
        // alone.
        std::string content = "stale";
        EXPECT_FALSE(PlatformUtility::IsMovarixCSVFileExist(content));
        EXPECT_EQ(content, "");
        EXPECT_FALSE(PlatformUtility::ReadMovarixTable());
        PlatformUtility::ResetOpenCourseStatusOfMovarixFile();
        EXPECT_FALSE(
            PlatformUtility::RewriteMovarixFile([](QuelmarTableJsonObject& t) { t.OpenCourse = 1; }));
        // The capture starts here so that the error checked below comes from the overwrite and not
        // from the calls before it.
        support::LogCapture log;
        EXPECT_FALSE(PlatformUtility::OverwriteMovarixFile("{}"));
        EXPECT_TRUE(log.HasError("does not exist"));
        EXPECT_EQ(fs::exists(Folder()), withFolder);
        EXPECT_FALSE(fs::exists(File()));
        if (withFolder) {
            EXPECT_TRUE(fs::is_empty(Folder()));
        }
    }
}

TEST_F(QuelmarTableFileTest, ReadingGivesTheTextAndTheRecord) {
    // The text handed back must equal kSharedTable without the mark; one left in front would break
    // the comparison.
    WriteShared(std::string(engine::Utf8Bom::kBytes) + kSharedTable);
    support::LogCapture log;
    std::string content;
    ASSERT_TRUE(PlatformUtility::IsMovarixCSVFileExist(content));
    EXPECT_EQ(content, kSharedTable);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "directoryPath => " + Folder().string()));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "filePath => " + File().string()));

    auto table = PlatformUtility::ReadMovarixTable();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->OpenCourse, 1);
    EXPECT_EQ(table->account, "QUNDT1VOVA==");
    EXPECT_EQ(table->member_code, "TUMrLz0=");
    EXPECT_THAT(table->Table, ::testing::ElementsAre("com.korvantis.walk", "com.korvantis.draw"));
    EXPECT_EQ(table->TrainingAPP, "com.korvantis.walk");
    ASSERT_EQ(table->TodayCourse.size(), 1u);
    EXPECT_EQ(table->TodayCourse[0].trainingType, "bm07");
}

TEST_F(QuelmarTableFileTest, AResetChangesOnlyOpenCourseAndKeepsEveryOtherKey) {
    // Written without the mark, though SharedJson demands one afterwards, so this also shows that
    // a rewrite adds it.
    WriteShared(kSharedTable);
    support::LogCapture log;
    PlatformUtility::ResetOpenCourseStatusOfMovarixFile();

    auto expected = Json::parse(kSharedTable);
    expected["OpenCourse"] = 0;
    EXPECT_EQ(SharedJson(), expected) << "same keys, same order, unknown ones included";
    const auto rewrite = "Rewrite Quelmar Table Content: ";
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, rewrite));
    // The log masks both values with ***, while the comparison above shows that the file keeps the
    // real ones.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, R"("account":"***","member_code":"***")"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "QUNDT1VOVA=="));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "TUMrLz0="));
}

TEST_F(QuelmarTableFileTest, ARewriteChangesOnlyTheFieldsTheCallerSets) {
    // Values of loose types stay exactly as the companion apps wrote them.
    auto written = Json::parse(kSharedTable);
    written["OpenCourse"] = "1";
    written["moreSPOZ"] = 2.5;
    written["presetSPOZ"] = nullptr;
    WriteShared(written.dump());

    // Writing the whole record back would turn the text "1" in OpenCourse into a number, so only
    // the two fields set here may reach the stored JSON.
    ASSERT_TRUE(PlatformUtility::RewriteMovarixFile([](QuelmarTableJsonObject& table) {
        table.account = "TkVXQUNDT1VOVA==";
        table.member_code = "TkVXTUM=";
    }));
    auto expected = written;
    expected["account"] = "TkVXQUNDT1VOVA==";
    expected["member_code"] = "TkVXTUM=";
    EXPECT_EQ(SharedJson(), expected);

    ASSERT_TRUE(PlatformUtility::RewriteMovarixFile([](QuelmarTableJsonObject& table) {
        table.TrainingAPP = "com.korvantis.draw";
        table.OpenCourse = 1;
        table.TodayCourse = {{"bm03", "10", "1", "0"}};
    }));
    // expected carries on from the first rewrite, so the comparison also shows that the new
    // account and member_code survive the second one.
    expected["TrainingAPP"] = "com.korvantis.draw";
    expected["TodayCourse"] =
        Json::parse(R"([{"trainingType":"bm03","trainingTime":"10","difficulty":"1","isFinished":"0"}])");
    EXPECT_EQ(SharedJson(), expected) << "OpenCourse was 1 already and keeps its text form";
}

TEST_F(QuelmarTableFileTest, ContentThatIsNotTheRecordCountsAsNoFile) {
    // The cases cover broken JSON, valid JSON that is not an object, objects with a field of the
    // wrong type, and files with no JSON text at all.
    const std::string cases[] = {
        "not json",
        "{",
        "[1,2]",
        "null",
        "\"text\"",
        "42",
        R"({"OpenCourse":"yes"})",
        R"({"Table":5})",
        R"({"TodayCourse":{"trainingType":"bm07"}})",
        R"({"account":["a"]})",
        "\xEF\xBB\xBF",
        "   ",
        std::string(engine::Utf8Bom::kBytes) + "{\"OpenCourse\":",
    };
    // The lone mark strips down to an empty string, so no error is expected; the three spaces
    // leave three characters, so one is.
    for (const auto& bytes : cases) {
        // Opening the stream truncates the file, so no bytes of the previous case remain.
        WriteShared(bytes);
        support::LogCapture log;
        std::string content = "stale";
        EXPECT_FALSE(PlatformUtility::IsMovarixCSVFileExist(content)) << bytes;
        EXPECT_EQ(content, "") << bytes;
        EXPECT_FALSE(PlatformUtility::ReadMovarixTable()) << bytes;
        PlatformUtility::ResetOpenCourseStatusOfMovarixFile();
        EXPECT_FALSE(PlatformUtility::RewriteMovarixFile([](QuelmarTableJsonObject& t) { t.OpenCourse = 1; }))
            << bytes;
        EXPECT_EQ(SharedBytes(), bytes) << "the file is left as it was";
        // An empty file is no error.
        EXPECT_EQ(log.HasError("shared table file"), !engine::Utf8Bom::Strip(bytes).empty()) << bytes;
    }
}

TEST_F(QuelmarTableFileTest, NoStoragePathIsLoggedAndReadsAsEmpty) {
    // The folder is missing here too, so the error text is what tells an empty storage path from a
    // folder that is not there.
    bridge.externalStoragePath = "";
    support::LogCapture log;
    std::string content;
    EXPECT_FALSE(PlatformUtility::IsMovarixCSVFileExist(content));
    EXPECT_FALSE(PlatformUtility::OverwriteMovarixFile("{}"));
    EXPECT_TRUE(log.HasError("no external storage"));
}

} // namespace
