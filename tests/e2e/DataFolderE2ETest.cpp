/*
 * Runs the app as a separate process on scratch folders to check two rules: a second start leaves
 * the files of a folder in use unchanged, and what the folder holds is readable by its user only.
 * The first test keeps one app waiting for a file named done, compares the folder's contents
 * around a second start, and writes that file to let the app quit. The other starts the app once
 * on files with wider permissions.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "engine/storage/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Gives up after 200 waits of 50 ms, about ten seconds. The check after the loop still counts a
// file that appears during the last wait.
bool WaitForFile(const fs::path& file) {
    for (int i = 0; i < 200 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(file);
}

// Maps each file to its bytes, so both new and changed files show up in a comparison. The log is
// left out because it may grow while an app runs.
std::map<fs::path, std::string> FilesBelow(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "pellora.log")
            files[entry.path()] = engine::AtomicFile::ReadBytes(entry.path()).value_or("");
    return files;
}

struct SecondStart {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    // For exit code 2 the test appends the data folder's path, so such a text must end right where
    // the path begins.
    const char* says;
};

class OnAHeldDataFolder : public ::testing::TestWithParam<SecondStart> {};

TEST_P(OnAHeldDataFolder, ASecondStartEndsAndChangesNothing) {
    support::ScratchFolder data;
    // Beside the data folder and not in it, so the script is no part of the snapshots; it
    // therefore has to be removed at the end.
    const fs::path script = data.Path().parent_path() / (data.Path().filename().string() + ".txt");
    std::ofstream(script) << "wait-object Button_Skip\ntap Button_Skip\nwait-file "
                          << (data / "done").string() << " 60\nquit\n";
    auto running = support::PelloraProcess::Start(
        {"--headless", "--data-dir", data.Path().string(), "--script", script.string()});
    ASSERT_TRUE(running->started());
    // The guest's home has made its month file: the running app is waiting, its files written.
    ASSERT_TRUE(WaitForFile(data / "COMPLETED_DATE"));
    // The month file may exist before the last writes are finished. A snapshot taken too early
    // would blame the second start for them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto before = FilesBelow(data.Path());

    auto args = GetParam().args;
    args.insert(args.begin(), {"--data-dir", data.Path().string()});
    const auto second = support::PelloraProcess::Run(args);
    // Written after the second start has ended, so the folder was in use during all of it.
    std::ofstream(data / "done") << "";

    EXPECT_EQ(second.exitCode, GetParam().exitCode) << second.output;
    const std::string says =
        std::string(GetParam().says) + (GetParam().exitCode == 2 ? data.Path().string() : "");
    EXPECT_THAT(second.output, HasSubstr(says));
    EXPECT_EQ(running->Wait(), 0);
    auto after = FilesBelow(data.Path());
    // The test made this file itself, after the first snapshot.
    after.erase(data / "done");
    EXPECT_EQ(after, before);
    fs::remove(script);
}

// A headless start on a folder in use is an error, while a windowed one succeeds by asking the
// running app to show itself.
INSTANTIATE_TEST_SUITE_P(Starts, OnAHeldDataFolder,
                         ::testing::Values(
                             SecondStart{
                                 "Headless", {"--headless", "--frames", "5"}, 2, "another Pellora is using "},
                             SecondStart{"Windowed", {}, 0, "the running app was asked to show itself"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, AnExistingFolderAndItsFilesAreMadeReadableByTheirUserOnly) {
    support::ScratchFolder data;
    fs::create_directories(data / "CSV" / "C");
    std::ofstream(data / "CSV" / "C" / "1024 N.csv") << "report";
    std::ofstream(data / "prefs.json") << "{}";
    // Set explicitly, because the modes of newly made files depend on the umask.
    for (const auto& path : {data.Path(), data / "CSV", data / "CSV" / "C"})
        fs::permissions(path, fs::perms(0755));
    for (const auto& path : {data / "CSV" / "C" / "1024 N.csv", data / "prefs.json"})
        fs::permissions(path, fs::perms(0644));

    const auto run =
        support::PelloraProcess::Run({"--headless", "--data-dir", data.Path().string(), "--frames", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    for (const auto& path : {data.Path(), data / "CSV", data / "CSV" / "C"})
        EXPECT_EQ(mode(path), fs::perms::owner_all) << path;
    // This also covers files the run itself made, such as the log.
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(mode(entry.path()), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        }
    }
    // The five are the data folder, CSV, CSV/C and the two files written above.
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    EXPECT_THAT(log, HasSubstr("5 files and folders in " + data.Path().string() +
                               " made readable by their user only"));
}

} // namespace
