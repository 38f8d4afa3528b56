#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "engine/storage/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kTrainingLink = R"(pellora.training://?data={"count":"1","data":[{"trainingType":"bm03",)"
                                  R"("trainingTime":"1","difficulty":"1","isFinished":"0","isAI":true}]})";

// The guest is chosen, then the app waits (on the virtual clock) for a course to open.
constexpr const char* kWaitForCourse = "wait-object Button_Skip\n"
                                       "tap Button_Skip\n"
                                       "wait-scene Coach 3600\n"
                                       "expect-scene Coach\n"
                                       "quit\n";

bool WaitForFile(const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(file);
}

std::unique_ptr<support::BackgroundPellora> StartWaitingApp(const support::ScratchFolder& data) {
    std::ofstream(data / "script.txt") << kWaitForCourse;
    return support::PelloraProcess::Start(
        {"--headless", "--data-dir", data.Path().string(), "--script", (data / "script.txt").string()});
}

TEST(DesktopDeepLink, ASecondStartHandsItsLinkToTheRunningAppAndEnds) {
    support::ScratchFolder data;
    auto running = StartWaitingApp(data);
    ASSERT_TRUE(running->started());
    ASSERT_TRUE(WaitForFile(data / "pellora.sock"));

    const auto second = support::PelloraProcess::Run({"--data-dir", data.Path().string(), "--deeplink", kTrainingLink});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("the link went to the running app"));
    EXPECT_EQ(running->Wait(), 0) << "the running app opened the course";
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    EXPECT_THAT(log, HasSubstr("received a message from another start"));
    EXPECT_FALSE(fs::exists(data / "pellora.sock")) << "removed when the app ended";
}

TEST(DesktopDeepLink, ASocketFileLeftByAKilledAppDoesNotStopTheNextStartWithItsLink) {
    support::ScratchFolder data;
    auto killed = StartWaitingApp(data);
    ASSERT_TRUE(WaitForFile(data / "pellora.sock"));
    killed->Kill();
    killed->Wait();
    ASSERT_TRUE(fs::exists(data / "pellora.sock"));

    const auto next = support::PelloraProcess::RunScript(kWaitForCourse, data.Path(), {"--deeplink", kTrainingLink});
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

} // namespace
