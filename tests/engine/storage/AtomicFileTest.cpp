/*
 * Checks that a file is replaced whole or not at all, that the byte order mark is handled on
 * reading and writing, and that leftovers of interrupted writes are cleared. Crashes are simulated
 * by switches on AtomicFile that are shared by the whole process, so each test that sets one turns
 * it off again. Failures are expected as return values, not exceptions, and the tests then read
 * the files back to see what is really on disk.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Utf8Bom.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::AtomicFile;

// The order of a directory listing is not specified, so the result is compared only where a single
// name is expected.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

TEST(AtomicFile, WriteCreatesParentFoldersAndReplacesWholeFile) {
    support::ScratchFolder scratch;
    auto path = scratch / "TRAINING" / "C" / "1024 N" / "record.json";
    ASSERT_TRUE(AtomicFile::Write(path, "a much longer first content"));
    // Shorter than the first content, so any bytes left over from the old file would show up when
    // it is read back.
    ASSERT_TRUE(AtomicFile::Write(path, "short"));
    EXPECT_EQ(AtomicFile::ReadBytes(path), "short");
    // The folder holds the target alone, so neither write left a temporary beside it.
    EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"record.json"});
}

TEST(AtomicFile, TextWithBomIsMarkedOnDiskAndStrippedOnRead) {
    support::ScratchFolder scratch;
    auto path = scratch / "report.csv";
    ASSERT_TRUE(AtomicFile::WriteTextWithBom(path, "編號,姓名\n"));
    // ReadBytes gives the file as it is, mark included, while ReadText drops the mark; a file
    // without one reads the same through both.
    EXPECT_EQ(AtomicFile::ReadBytes(path), "\xEF\xBB\xBF編號,姓名\n");
    EXPECT_EQ(AtomicFile::ReadText(path), "編號,姓名\n");
    ASSERT_TRUE(AtomicFile::Write(path, "plain"));
    EXPECT_EQ(AtomicFile::ReadText(path), "plain");
}

TEST(AtomicFile, ReadOfMissingFileOrFolderGivesNothing) {
    support::ScratchFolder scratch;
    EXPECT_EQ(AtomicFile::ReadText(scratch / "missing.json"), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadText(scratch.Path()), std::nullopt);
}

TEST(AtomicFile, CrashBeforeRenameLeavesTheOldFileIntact) {
    support::ScratchFolder scratch;
    auto path = scratch / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(path, "old content"));
    AtomicFile::SimulateCrashBeforeRename(true);
    // The result is kept and checked only after the switch is off again, so the simulated crash
    // cannot reach later writes.
    bool written = AtomicFile::Write(path, "new content");
    AtomicFile::SimulateCrashBeforeRename(false);
    EXPECT_FALSE(written);
    EXPECT_EQ(AtomicFile::ReadBytes(path), "old content");
}

TEST(AtomicFile, OnlyTheTemporariesOfInterruptedWritesAreRemovedAtStart) {
    support::ScratchFolder scratch;
    // One write is let through, and the two after it fail. The counter is then below zero, and
    // setting -1 ends the simulation so that the files below can be written normally.
    AtomicFile::SimulateCrashAfter(1);
    EXPECT_TRUE(AtomicFile::Write(scratch / "a.json", "a"));
    EXPECT_FALSE(AtomicFile::Write(scratch / "TRAINING" / "b.json", "b"));
    EXPECT_FALSE(AtomicFile::Write(scratch / "c.json", "c"));
    EXPECT_LT(AtomicFile::WritesBeforeSimulatedCrash(), 0);
    AtomicFile::SimulateCrashAfter(-1);
    // Process 1 is always running: its write may be under way.
    const char* kept[] = {"notes.tmp",           "a.json.tmp", "a.json.12-x.tmp",
                          "a.json.1-2.tmp.keep", ".1-2.tmp",   "a.json.1-5.tmp"};
    for (const char* name : kept)
        ASSERT_TRUE(AtomicFile::Write(scratch / name, "mine"));

    // Two writes failed but only one temporary is found, in whichever folder it lies. The exact
    // list below shows that no other was left behind.
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 1);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    // Sorted because the walk has no fixed order; a leading dot sorts before the letters.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".1-2.tmp", "a.json", "a.json.1-2.tmp.keep", "a.json.1-5.tmp",
                                              "a.json.12-x.tmp", "a.json.tmp", "notes.tmp"}));
}

TEST(AtomicFile, WriteIntoAFileInPlaceOfAFolderFailsWithoutThrowing) {
    support::ScratchFolder scratch;
    ASSERT_TRUE(AtomicFile::Write(scratch / "blocker", "x"));
    // The parent of this path is a regular file, so the folder it needs cannot be created.
    EXPECT_FALSE(AtomicFile::Write(scratch / "blocker" / "child.json", "y"));
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "blocker"), "x");
}

TEST(AtomicFile, WriteEachWritesEveryFileItCanAndTellsWhichFailed) {
    support::ScratchFolder scratch;
    ASSERT_TRUE(AtomicFile::Write(scratch / "blocker", "a file where a folder should be"));
    ASSERT_TRUE(AtomicFile::Write(scratch / "CSV" / "report.csv", "old report"));
    // Each entry is a path, the bytes to put in front and the text. The failing one stands in the
    // middle, to show that the file after it is still written.
    const std::vector<AtomicFile::Content> files{
        {scratch / "TRAINING" / "record.json", "", "record"},
        {scratch / "blocker" / "lost.json", "", "lost"},
        {scratch / "CSV" / "report.csv", engine::Utf8Bom::kBytes, "new report"}};

    // The results are in the order of the files passed in, so a caller can tell by position which
    // one failed.
    EXPECT_EQ(AtomicFile::WriteEach(files), (std::vector<bool>{true, false, true}));

    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "TRAINING" / "record.json"), "record");
    EXPECT_EQ(AtomicFile::ReadText(scratch / "CSV" / "report.csv"), "new report");
    EXPECT_EQ(FileNames(scratch / "TRAINING"), std::vector<std::string>{"record.json"});
    EXPECT_EQ(FileNames(scratch / "CSV"), std::vector<std::string>{"report.csv"});
}

TEST(AtomicFile, ACrashInsideWriteEachLeavesTheFilesNotYetReplacedAsTheyWere) {
    support::ScratchFolder scratch;
    for (const char* name : {"a.json", "b.json", "c.json"})
        ASSERT_TRUE(AtomicFile::Write(scratch / name, "old"));
    const std::vector<AtomicFile::Content> files{
        {scratch / "a.json", "", "new"}, {scratch / "b.json", "", "new"}, {scratch / "c.json", "", "new"}};

    // Lets the first replacement through and stops before the second, which leaves a new and b and
    // c old.
    AtomicFile::SimulateCrashAfter(1);
    const auto written = AtomicFile::WriteEach(files);
    AtomicFile::SimulateCrashAfter(-1);

    EXPECT_EQ(written, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "a.json"), "new");
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "b.json"), "old");
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "c.json"), "old");
    // The two files in flight at the crash left their temporaries, as a real crash would.
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 2);
}

TEST(Utf8Bom, StripRemovesOnlyALeadingMark) {
    EXPECT_EQ(engine::Utf8Bom::Strip("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(engine::Utf8Bom::Strip("{}\xEF\xBB\xBF"), "{}\xEF\xBB\xBF");
    // Two of the three bytes are not a mark, so they stay.
    EXPECT_EQ(engine::Utf8Bom::Strip("\xEF\xBB"), "\xEF\xBB");
}

} // namespace
