/*
 * Runs the monkey's closing check against small data folders built on disk, one per table row, and
 * compares the fault text it returns. Each round points the process-wide data folder at a fresh
 * scratch folder, writes a session record and perhaps a report, then calls the check. The folder
 * has to be set before the check, which takes no arguments.
 */
#include "app/MonkeyWatch.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include "support/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ::testing::HasSubstr;

// Record and report belong together through the community folder and "7 林美華", which is the
// record's folder and the report's file stem.
constexpr const char* kRecord = "TRAINING/大安社區/7 林美華/20270104101500.json";
constexpr const char* kReport = "CSV/大安社區/7 林美華.csv";
constexpr const char* kSession =
    R"({"local_file_name":"20270104101500","training_type":"bm05","training_date":"2027-01-04 10:15:00"})";
// The last line pairs with kSession by type and date: bm05 at 2027-01-04 10:15:00. The third case
// keeps bm05 but moves the date, so type alone must not count as a match.
constexpr const char* kReportWithTheRow =
    "編號,姓名\n7,林美華\n\n項目,訓練日期\nbm05,2027-01-04 10:15:00,60,2\n";

// A monkey's run ends with every session record left on disk readable and in its player's report.
TEST(MonkeyWatch, AtTheEndEveryRecordReadsAndHasItsRowInTheReport) {
    struct Case {
        const char* name;
        const char* record;
        const char* report; // null: no report file
        const char* fault;  // "" when the check passes
    } cases[] = {
        {"a record with its row", kSession, kReportWithTheRow, ""},
        {"a damaged record", "{\"training_type\":", kReportWithTheRow, "cannot be read"},
        {"a record of another day", kSession, "編號,姓名\n\n項目,訓練日期\nbm05,2027-01-03 09:00:00,60,2\n",
         "has no row in"},
        {"no report at all", kSession, nullptr, "has no row in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::ScratchFolder data;
        engine::Paths::SetDataFolder(data.Path());
        std::filesystem::create_directories((data / kRecord).parent_path());
        std::filesystem::create_directories((data / kReport).parent_path());
        ASSERT_TRUE(engine::AtomicFile::Write(data / kRecord, c.record));
        if (c.report) {
            ASSERT_TRUE(engine::AtomicFile::Write(data / kReport, c.report));
        }
        const std::string fault = MonkeyWatch::AtTheEnd();
        // An expected fault is matched by a fragment, while a passing case demands exactly the
        // empty text.
        if (*c.fault)
            EXPECT_THAT(fault, HasSubstr(c.fault));
        else
            EXPECT_EQ(fault, "");
        engine::Paths::Reset();
    }
}

} // namespace
