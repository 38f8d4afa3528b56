/*
 * Plays journey scripts from the source tree in the app as a separate process, each in a fresh
 * data folder. The scripts carry the steps and their own checks, so exit code 0 is the main
 * result; the course journey also reads the log and the saved files.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Found by going up from the assets folder, so the tests do not depend on the directory they are
// started from.
fs::path Journeys() { return engine::Paths::AssetsFolder().parent_path() / "tests" / "journeys"; }

std::string Journey(const std::string& name) { return engine::AtomicFile::ReadText(Journeys() / name).value_or(""); }

// The extension includes its dot, as in ".json". A missing folder counts as zero files, where the
// iterator would throw.
int FilesUnder(const fs::path& folder, const std::string& extension) {
    int count = 0;
    if (!fs::exists(folder)) return 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) ++count;
    return count;
}

// A course of a game that cannot be loaded and bm01: the skip is told, bm01 is played and saved, the
// course and coach mode end, and "my class" opens the course list again.
TEST(DeadEndJourneys, ACourseGoesOnPastAGameThatCannotBeLoaded) {
    support::ScratchFolder data;
    const auto result = support::PelloraProcess::RunScript(Journey("coach-course-unloadable-item.txt"), data.Path(),
                                                           {"--lang", "en"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    // Both searches give the position of the first match in the log, so comparing them compares
    // the order of events.
    const auto skipped = log.find("Toast: A game could not be opened; going on with the next one.");
    const auto played = log.find("currentActiveIndex: 2, count: 2"); // bm01, the second item, has loaded
    ASSERT_NE(skipped, std::string::npos);
    ASSERT_NE(played, std::string::npos);
    EXPECT_LT(skipped, played) << "the message comes before bm01 plays";
    EXPECT_EQ(FilesUnder(data / "TRAINING", ".json"), 1) << "bm01's session is saved";
    EXPECT_THAT(log, HasSubstr("Toast: The Movarix launcher is not installed")) << "the course ended";
}

TEST(DeadEndJourneys, TheLegacyHomeLeadsByTapsToTheGameListTheIntroductionAndTheQuestionnaire) {
    support::ScratchFolder data;
    // The settings file selects the home screen that the journey's taps expect.
    const auto result = support::PelloraProcess::RunScript(
        Journey("legacy-home.txt"), data.Path(),
        {"--lang", "en", "--settings", (Journeys() / "settings" / "legacy.json").string()});
    ASSERT_EQ(result.exitCode, 0) << result.output;
}

} // namespace
