/*
 * Checks how links and the desktop reach the app across processes. The first two tests share
 * kWaitForCourse, a script that ends with exit code 0 once a course has opened, so the exit code
 * tells whether the link arrived, be it from a second start or after a killed app left its socket
 * file. The other two run the install script and the sign-in button with a scratch home or a
 * changed PATH, which keeps them away from the user's own desktop entries and browser.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A course of one bm03 training; opening it brings up the Coach scene the script waits for.
const std::string kTrainingLink = R"(pellora.training://?data={"count":"1","data":[{"trainingType":"bm03",)"
                                  R"("trainingTime":"1","difficulty":"1","isFinished":"0","isAI":true}]})";

// The guest is chosen, then the app waits (on the virtual clock) for a course to open.
constexpr const char* kWaitForCourse = "wait-object Button_Skip\n"
                                       "tap Button_Skip\n"
                                       "wait-scene Coach 3600\n"
                                       "expect-scene Coach\n"
                                       "quit\n";

// Polls in real time for up to about ten seconds, 200 times 50 ms, because another process makes
// the file.
bool WaitForFile(const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(file);
}

// The script lies in the data folder, so the folder must outlive the process. The caller ends the
// app, either with a link that opens a course or with Kill.
std::unique_ptr<support::BackgroundPellora> StartWaitingApp(const support::ScratchFolder& data) {
    std::ofstream(data / "script.txt") << kWaitForCourse;
    return support::PelloraProcess::Start(
        {"--headless", "--data-dir", data.Path().string(), "--script", (data / "script.txt").string()});
}

TEST(DesktopDeepLink, ASecondStartHandsItsLinkToTheRunningAppAndEnds) {
    support::ScratchFolder data;
    auto running = StartWaitingApp(data);
    ASSERT_TRUE(running->started());
    // The second start needs an app that is already listening. Without this wait it could come too
    // early and find nobody to take its link.
    ASSERT_TRUE(WaitForFile(data / "pellora.sock"));

    const auto second =
        support::PelloraProcess::Run({"--data-dir", data.Path().string(), "--deeplink", kTrainingLink});
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("the link went to the running app"));
    // The running app was started without a link, so its course can only have come from the second
    // start.
    EXPECT_EQ(running->Wait(), 0) << "the running app opened the course";
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    EXPECT_THAT(log, HasSubstr("received a message from another start"));
    EXPECT_FALSE(fs::exists(data / "pellora.sock")) << "removed when the app ended";
}

TEST(DesktopDeepLink, ASocketFileLeftByAKilledAppDoesNotStopTheNextStartWithItsLink) {
    support::ScratchFolder data;
    auto killed = StartWaitingApp(data);
    ASSERT_TRUE(WaitForFile(data / "pellora.sock"));
    // A killed process cannot clean up after itself, unlike the app that quits in the test above.
    // Wait then makes sure it is gone before the next start.
    killed->Kill();
    killed->Wait();
    // Secures the starting point: with no file left behind, the rest would prove nothing.
    ASSERT_TRUE(fs::exists(data / "pellora.sock"));

    // The link is there from the start, but the script chooses the guest first, so the app must
    // hold the course until then.
    const auto next =
        support::PelloraProcess::RunScript(kWaitForCourse, data.Path(), {"--deeplink", kTrainingLink});
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// The entry goes only where it is asked to, for this user, and names both link schemes and the binary.
TEST(DesktopDeepLink, TheDesktopEntryInstallsForThisUserAndHandlesBothSchemes) {
    support::ScratchFolder home;
    const auto script = engine::Paths::AssetsFolder().parent_path() / "scripts" / "install-desktop-entry";
    const auto binary = home / "bin" / "pellora";
    fs::create_directories(binary.parent_path());
    // A bare shell script takes the binary's place; the entry needs just the path of an executable
    // file.
    std::ofstream(binary) << "#!/bin/sh\n";
    fs::permissions(binary, fs::perms::owner_all);
    // HOME and both XDG folders point into the scratch folder, so the entry lands in
    // home/applications and the defaults in home/config. The paths stand in single quotes and must
    // contain none. Error output is merged in, so a failed run can show its reason.
    const std::string command = "HOME='" + home.Path().string() + "' XDG_DATA_HOME='" + home.Path().string() +
                                "' XDG_CONFIG_HOME='" + (home / "config").string() +
                                "' PATH=/usr/bin:/bin '" + script.string() + "' --binary '" +
                                binary.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    std::string output;
    // Read to the end before pclose, which waits for the script; a script blocked on a full pipe
    // would not finish.
    while (auto n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    ASSERT_EQ(pclose(pipe), 0) << output;

    const auto entry = engine::AtomicFile::ReadText(home / "applications" / "pellora.desktop").value_or("");
    EXPECT_THAT(entry, HasSubstr("MimeType=x-scheme-handler/pellora;x-scheme-handler/pellora.training;"));
    // %u is the desktop entry code that the launcher replaces with the one link being opened.
    EXPECT_THAT(entry, HasSubstr("Exec=" + binary.string() + " --deeplink %u"));
    const auto defaults = engine::AtomicFile::ReadText(home / "config" / "mimeapps.list").value_or("");
    EXPECT_THAT(defaults, HasSubstr("x-scheme-handler/pellora=pellora.desktop"));
}

// With pages opened on the desktop, the welcome screen's sign-in button opens the backend's sign-in page
// in the browser (here a stand-in for xdg-open that notes what it was given).
TEST(DesktopDeepLink, TheSignInButtonOpensTheBackendsSignInPageInTheBrowser) {
    support::ScratchFolder data;
    const auto opened = data / "opened.txt";
    fs::create_directories(data / "bin");
    std::ofstream(data / "bin" / "xdg-open") << "#!/bin/sh\necho \"$1\" > '" << opened.string() << "'\n";
    fs::permissions(data / "bin" / "xdg-open", fs::perms::owner_all);
    std::ofstream(data / "settings.json")
        << R"({"bridge.openPages": true, "backend.baseUrl": "http://127.0.0.1:9/"})";
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // The app inherits this environment. With the scratch folder first, its xdg-open is found
    // before the system's.
    setenv("PATH", ((data / "bin").string() + ":" + path).c_str(), 1);
    const auto run = support::PelloraProcess::RunScript(
        "wait-object Welcome:/Canvas/Background/Button_SignIn\ntap Welcome:/Canvas/Background/Button_SignIn\n"
        "frames 30\nquit\n",
        data.Path(), {"--settings", (data / "settings.json").string()});
    // Restored before the first check, because a failed ASSERT leaves the test at once and later
    // tests would keep the changed PATH.
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(WaitForFile(opened));
    // The shell creates the file when it sets up the redirection, before echo has written to it,
    // so existence alone does not mean the address is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_THAT(engine::AtomicFile::ReadText(opened).value_or(""),
                HasSubstr("http://127.0.0.1:9/web/group/login/"));
}

} // namespace
