/*
 * Runs one guest's visit to the home screen in the app as a separate process, then looks at what
 * it left in the data folder. The expectations inside the script fail the run through its exit
 * code; the screenshots and the month file are checked afterwards from here.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

// A guest skips the welcome screen into the home, which shows the guest's goals and recommended games,
// and opens the side drawer.
TEST(HomeScreenE2E, GuestReachesTheHomeAndOpensTheDrawer) {
    support::ScratchFolder data;
    const auto home = data / "home.png";
    const auto drawer = data / "drawer.png";
    // The 40 frames after each drawer tap let it finish moving before the next check. The paths
    // are absolute, so the screenshots land in the scratch folder.
    const auto result =
        support::PelloraProcess::RunScript("wait-scene Welcome\n"
                                           "wait-object Button_Skip\n"
                                           "tap Button_Skip\n"
                                           "wait-object MainMenu:/Canvas/RecommendedTrainingList/Tile_0\n"
                                           "expect-text MainMenu:/Canvas/GoalPanel/WeeklyDays/Text_Value 7\n"
                                           "expect-text Text_TrainingLevel Level 1\n"
                                           "screenshot " +
                                               home.string() +
                                               "\n"
                                               "tap Button_Drawer\n"
                                               "frames 40\n"
                                               "expect-active Button_ExitApplication\n"
                                               "screenshot " +
                                               drawer.string() +
                                               "\n"
                                               "tap Button_CloseDrawer\n"
                                               "frames 40\n"
                                               "expect-scene MainMenu\n"
                                               "quit\n",
                                           data.Path());
    // Has to stop the test on failure, because file_size throws when a screenshot was never taken.
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The size shows that an image was written, not that it looks right.
    EXPECT_GT(std::filesystem::file_size(home), 1000u);
    EXPECT_GT(std::filesystem::file_size(drawer), 1000u);
    // The weekly strip wrote the guest's month of completed days.
    bool monthFile = false;
    // Searches the whole data folder by file name, so the test does not depend on which subfolder
    // holds the month.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
        monthFile = monthFile || entry.path().filename().string().starts_with("COMPLETED_DATE_");
    EXPECT_TRUE(monthFile);
}
