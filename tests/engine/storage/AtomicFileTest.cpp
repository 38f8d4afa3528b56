/*
 * Checks that files are replaced whole or not at all, even when the process dies midway. Writes go
 * to a temporary that is synced and then renamed over the target, and a simulated crash can stop
 * them after a given number of such steps. RemoveInterruptedWrites plays the next start: it clears
 * temporaries left behind and finishes commits already decided. The crash setting is static, so a
 * test that sets it turns it off with -1 before going on. Single writes, WriteEach and the
 * all-or-nothing Commit are covered in turn.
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

// The order is whatever the folder iterator gives, so callers compare it only where one file is
// expected; a leftover temporary would show up as a second name.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

// The first content is longer on purpose: overwriting in place without cutting the file would
// leave its tail behind "short".
TEST(AtomicFile, WriteCreatesParentFoldersAndReplacesWholeFile) {
    support::ScratchFolder scratch;
    auto path = scratch / "TRAINING" / "C" / "1024 N" / "record.json";
    ASSERT_TRUE(AtomicFile::Write(path, "a much longer first content"));
    ASSERT_TRUE(AtomicFile::Write(path, "short"));
    EXPECT_EQ(AtomicFile::ReadBytes(path), "short");
    EXPECT_EQ(FileNames(path.parent_path()), std::vector<std::string>{"record.json"});
}

// ReadBytes shows the mark as stored and ReadText hides it; a file without one reads the same
// through ReadText.
TEST(AtomicFile, TextWithBomIsMarkedOnDiskAndStrippedOnRead) {
    support::ScratchFolder scratch;
    auto path = scratch / "report.csv";
    ASSERT_TRUE(AtomicFile::WriteTextWithBom(path, "編號,姓名\n"));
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

// A write is three steps: write, sync, rename. Two are allowed here, so the new content exists
// only in the temporary.
TEST(AtomicFile, CrashBeforeRenameLeavesTheOldFileIntact) {
    support::ScratchFolder scratch;
    auto path = scratch / "prefs.json";
    ASSERT_TRUE(AtomicFile::Write(path, "old content"));
    // Written and synced; the rename is cut off.
    AtomicFile::SimulateCrashAfter(2);
    bool written = AtomicFile::Write(path, "new content");
    AtomicFile::SimulateCrashAfter(-1);
    EXPECT_FALSE(written);
    EXPECT_EQ(AtomicFile::ReadBytes(path), "old content");
}

TEST(AtomicFile, OnlyTheTemporariesOfInterruptedWritesAreRemovedAtStart) {
    support::ScratchFolder scratch;
    // a whole, b written and synced but not renamed.
    AtomicFile::SimulateCrashAfter(5);
    EXPECT_TRUE(AtomicFile::Write(scratch / "a.json", "a"));
    EXPECT_FALSE(AtomicFile::Write(scratch / "TRAINING" / "b.json", "b"));
    EXPECT_FALSE(AtomicFile::Write(scratch / "c.json", "c"));
    EXPECT_LT(AtomicFile::StepsBeforeSimulatedCrash(), 0);
    AtomicFile::SimulateCrashAfter(-1);
    // Process 1 is always running: its write may be under way.
    const char* kept[] = {"notes.tmp",           "a.json.tmp", "a.json.12-x.tmp",
                          "a.json.1-2.tmp.keep", ".1-2.tmp",   "a.json.1-5.tmp"};
    for (const char* name : kept)
        ASSERT_TRUE(AtomicFile::Write(scratch / name, "mine"));

    // The one removed is what b left in TRAINING, so subfolders are searched too.
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 1);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.Path()))
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    // Folder iteration has no set order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".1-2.tmp", "a.json", "a.json.1-2.tmp.keep", "a.json.1-5.tmp",
                                              "a.json.12-x.tmp", "a.json.tmp", "notes.tmp"}));
}

// The parent cannot be created because a file has its name; the failure must come back as false,
// not as an exception.
TEST(AtomicFile, WriteIntoAFileInPlaceOfAFolderFailsWithoutThrowing) {
    support::ScratchFolder scratch;
    ASSERT_TRUE(AtomicFile::Write(scratch / "blocker", "x"));
    EXPECT_FALSE(AtomicFile::Write(scratch / "blocker" / "child.json", "y"));
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "blocker"), "x");
}

TEST(AtomicFile, WriteEachWritesEveryFileItCanAndTellsWhichFailed) {
    support::ScratchFolder scratch;
    ASSERT_TRUE(AtomicFile::Write(scratch / "blocker", "a file where a folder should be"));
    ASSERT_TRUE(AtomicFile::Write(scratch / "CSV" / "report.csv", "old report"));
    // The failing file stands in the middle, so the third shows that a failure does not stop the
    // rest. Each item is a path, a prefix and the content; the report's prefix is the byte-order
    // mark, which ReadText strips again below.
    const std::vector<AtomicFile::Content> files{
        {scratch / "TRAINING" / "record.json", "", "record"},
        {scratch / "blocker" / "lost.json", "", "lost"},
        {scratch / "CSV" / "report.csv", engine::Utf8Bom::kBytes, "new report"}};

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

    // Three temporaries written and synced, the first renamed.
    AtomicFile::SimulateCrashAfter(7);
    const auto written = AtomicFile::WriteEach(files);
    AtomicFile::SimulateCrashAfter(-1);

    // Seven steps are three writes, three syncs and one rename. Files written one after another
    // would have had both a and b in place by then, so this also proves that no rename happens
    // before all temporaries are synced.
    EXPECT_EQ(written, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "a.json"), "new");
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "b.json"), "old");
    EXPECT_EQ(AtomicFile::ReadBytes(scratch / "c.json"), "old");
    // The two files in flight at the crash left their temporaries, as a real crash would.
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 2);
}

// Three files to commit together: a record that does not exist yet and two files with old content.
// The record comes first because its rename is the point where the commit counts as done.
class AtomicCommit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AtomicFile::Write(scratch / "CSV" / "report.csv", "old report"));
        ASSERT_TRUE(AtomicFile::Write(scratch / "prefs.json", "old prefs"));
    }

    // The order matters to Commit: the first file decides for all.
    [[nodiscard]] std::vector<AtomicFile::Content> Files() const {
        return {{scratch / "TRAINING" / "P" / "record.json", "", "record"},
                {scratch / "CSV" / "report.csv", "", "new report"},
                {scratch / "prefs.json", "", "new prefs"}};
    }

    // A missing file reads as "(none)", so the state of all three compares as one list.
    [[nodiscard]] std::vector<std::string> Contents() const {
        std::vector<std::string> contents;
        for (const auto& file : Files())
            contents.push_back(AtomicFile::ReadBytes(file.path).value_or("(none)"));
        return contents;
    }

    support::ScratchFolder scratch;
};

TEST_F(AtomicCommit, KilledAtAnyStepTheNextStartFindsAllFilesNewOrAllOld) {
    const std::vector<std::string> before{"(none)", "old report", "old prefs"};
    const std::vector<std::string> after{"record", "new report", "new prefs"};
    int steps = 0;
    // Tries a crash after 0, 1, 2 and so on steps until a commit runs through. It has nine steps
    // (three writes, three syncs, three renames), so the round with 9 is the first not killed, and
    // the final increment leaves 10.
    for (bool killed = true; killed; ++steps) {
        SetUp();
        // SetUp restores only the two old files. The record of the round before has to go, since
        // Commit refuses to replace its first file.
        std::filesystem::remove_all(scratch / "TRAINING");
        AtomicFile::SimulateCrashAfter(steps);
        const bool committed = AtomicFile::Commit(Files()).front();
        // Read before the reset below, which would overwrite it.
        killed = AtomicFile::StepsBeforeSimulatedCrash() < 0;
        AtomicFile::SimulateCrashAfter(-1);
        // Stands for the next start after the kill.
        AtomicFile::RemoveInterruptedWrites(scratch.Path());

        SCOPED_TRACE("killed after " + std::to_string(steps) + " steps");
        // Three writes and three syncs, then the record's rename commits; the start renames the rest.
        const bool done = !killed || steps >= 7;
        EXPECT_EQ(committed, done);
        EXPECT_EQ(Contents(), done ? after : before);
        // The renames left for the start to do: killed after 7 steps it finishes 2, after 8 it
        // finishes 1.
        EXPECT_EQ(AtomicFile::FinishedCommits(), killed && steps >= 7 ? 9 - steps : 0);
        EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 0) << "nothing left over";
    }
    EXPECT_EQ(steps, 10);
}

// An existing first file refuses the whole commit, and no temporary may stay beside the others.
TEST_F(AtomicCommit, NeverReplacesItsFirstFileAndThenChangesNothing) {
    ASSERT_TRUE(AtomicFile::Write(Files().front().path, "earlier record"));
    EXPECT_FALSE(AtomicFile::Commit(Files()).front());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"earlier record", "old report", "old prefs"}));
    EXPECT_EQ(FileNames(scratch / "CSV"), std::vector<std::string>{"report.csv"});
}

// Only a failing first file would stop the commit; the report, second in the list, is skipped and
// reported as false in its own place.
TEST_F(AtomicCommit, AFileThatCannotBeWrittenIsLeftOutAndTheRestLand) {
    std::filesystem::remove_all(scratch / "CSV");
    ASSERT_TRUE(AtomicFile::Write(scratch / "CSV", "a file where the folder should be"));
    EXPECT_EQ(AtomicFile::Commit(Files()), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(AtomicFile::ReadBytes(Files()[0].path), "record");
    EXPECT_EQ(AtomicFile::ReadBytes(Files()[2].path), "new prefs");
    EXPECT_EQ(AtomicFile::RemoveInterruptedWrites(scratch.Path()), 0);
}

TEST_F(AtomicCommit, CostsOneSyncAFileAndLeavesThemPrivate) {
    // The counter runs over the whole process, SetUp included, so only the difference counts.
    const long before = AtomicFile::SyncsDone();
    ASSERT_TRUE(AtomicFile::Commit(Files()).front());
    EXPECT_EQ(AtomicFile::SyncsDone() - before, 3);
    using std::filesystem::perms;
    const auto mode = [](const std::filesystem::path& path) {
        // Keeps the read, write and execute bits and drops special ones such as sticky. The
        // expected modes are 0700 for the new folders and 0600 for the files.
        return std::filesystem::status(path).permissions() & perms::all;
    };
    EXPECT_EQ(mode(scratch / "TRAINING"), perms::owner_all);
    EXPECT_EQ(mode(scratch / "TRAINING" / "P"), perms::owner_all);
    for (const auto& file : Files())
        EXPECT_EQ(mode(file.path), perms::owner_read | perms::owner_write) << file.path;
}

// A mark at the end is content, and two of its three bytes are not a mark.
TEST(Utf8Bom, StripRemovesOnlyALeadingMark) {
    EXPECT_EQ(engine::Utf8Bom::Strip("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(engine::Utf8Bom::Strip("{}\xEF\xBB\xBF"), "{}\xEF\xBB\xBF");
    EXPECT_EQ(engine::Utf8Bom::Strip("\xEF\xBB"), "\xEF\xBB");
}

} // namespace
