/*
 * Checks the log file on disk: the form of a line, the size limit, and that rotation keeps three
 * files and drops the oldest. The log is shared by the whole process, so the test closes its file
 * and turns echoing back on afterwards.
 */
#include "engine/core/Log.h"

#include "engine/storage/AtomicFile.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using engine::Log;

TEST(Log, FileLinesStartWithTheirLocalTimeAndTheFileRotatesKeepingThree) {
    support::ScratchFolder scratch;
    const auto path = scratch / "pellora.log";
    Log::SetEchoToStderr(false);
    Log::OpenFile(path);
    Log::Info("first line");
    // Read while the log is still open, so a line must reach the file as soon as it is written.
    const auto first = engine::AtomicFile::ReadText(path).value_or("");
    EXPECT_TRUE(
        std::regex_match(first, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[info\] first line\n)")))
        << first;

    // Enough for more than three files' worth.
    const std::string filler(1000, 'x');
    // 4000 lines of over 1000 characters make more than 4,000,000 bytes in all.
    for (int i = 0; i < 4000; ++i)
        Log::Warning(filler);
    Log::CloseFile();
    Log::SetEchoToStderr(true);

    for (const char* name : {"pellora.log", "pellora.log.1", "pellora.log.2"}) {
        ASSERT_TRUE(std::filesystem::exists(scratch / name)) << name;
        EXPECT_LE(std::filesystem::file_size(scratch / name), Log::kRotateBytes) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "pellora.log.3"));
    // The first line has rotated out with the oldest file.
    for (const char* name : {"pellora.log", "pellora.log.1", "pellora.log.2"})
        EXPECT_EQ(engine::AtomicFile::ReadText(scratch / name).value_or("").find("first line"),
                  std::string::npos);
}

} // namespace
