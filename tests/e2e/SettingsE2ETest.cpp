/*
 * Drives one long script through the settings screens in a single run of the program, then checks
 * what that run left in its data folder. The script checks the visible state as it goes, and any
 * failed step ends in a non-zero exit code. Only after a zero exit does the test look at the five
 * screenshots and the stored notifications. The steps depend on each other, so a changed screen
 * early in the path breaks everything after it.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A guest opens the settings from the home drawer, picks a hint time, a weekly goal and daily minutes,
// switches the clock reminder on at a new time, and comes back to a home that shows the new goal.
TEST(SettingsE2E, GuestChangesGoalsAndRemindersFromTheDrawer) {
    support::ScratchFolder data;
    // These names serve twice, as file names inside the script and as the list checked afterwards,
    // so a name added here also needs its own shot call.
    const char* screens[] = {"system", "target", "daily", "notification", "clock"};
    // Builds one whole script line, for example "screenshot <folder>/system.png"; the closing
    // newline keeps the next command on a line of its own.
    auto shot = [&data](const char* name) {
        return "screenshot " + (data / (std::string(name) + ".png")).string() + "\n";
    };
    // Close and save buttons are given with their scene, because several loaded scenes have a
    // Button_Close or Button_Save. Both popups are saved without touching their values, so the
    // expected 10 minutes is what the daily popup saves as it opens. The weekly goal is really
    // changed: Toggle_WeeklyDays_5 has to come back as the 5 on the home screen.
    const std::string script = "wait-scene Welcome\n"
                               "wait-object Button_Skip\n"
                               "tap Button_Skip\n"
                               "wait-object MainMenu:/Canvas/RecommendedTrainingList/Tile_0\n"
                               "tap Button_Drawer\n"
                               "frames 40\n"
                               "tap Button_Settings\n"
                               "wait-scene SystemSettings\n"
                               "frames 5\n"
                               "tap Toggle_PromptTime_5\n"
                               "frames 2\n" +
                               shot(screens[0]) +
                               "tap Button_GoalSettings\n"
                               "wait-scene TargetSettings\n"
                               "frames 5\n"
                               "tap Toggle_WeeklyDays_5\n"
                               "frames 2\n" +
                               shot(screens[1]) +
                               "tap Button_ChangeDailyMinutes\n"
                               "wait-scene TargetDailySettingsPopup\n"
                               "frames 5\n" +
                               shot(screens[2]) +
                               "tap TargetDailySettingsPopup:/Canvas/Panel/Button_Save\n"
                               "frames 10\n"
                               "expect-text Text_DailyMinute 10\n"
                               "tap TargetSettings:/Canvas/Button_Close\n"
                               "frames 10\n"
                               "tap Button_NotificationSettings\n"
                               "wait-scene NotificationSettings\n"
                               "frames 60\n"
                               "tap Switch_AlarmNotification\n"
                               "frames 60\n" +
                               shot(screens[3]) +
                               "tap Button_SetTime\n"
                               "wait-scene ClockSettingsPopup\n"
                               "frames 5\n" +
                               shot(screens[4]) +
                               "tap ClockSettingsPopup:/Canvas/Panel/Button_Save\n"
                               "frames 10\n"
                               "expect-inactive ClockSettingsPopup:/Canvas\n"
                               "tap NotificationSettings:/Canvas/Button_Close\n"
                               "frames 10\n"
                               "tap SystemSettings:/Canvas/Button_Close\n"
                               "frames 10\n"
                               "expect-scene MainMenu\n"
                               "expect-text MainMenu:/Canvas/GoalPanel/WeeklyDays/Text_Value 5\n"
                               "quit\n";
    const auto result = support::PelloraProcess::RunScript(script, data.Path());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const char* name : screens)
        EXPECT_GT(std::filesystem::file_size(data / (std::string(name) + ".png")), 1000u) << name;
    // The clock reminder the user switched on is with the platform when the app ends.
    std::ifstream notifications(data / "notifications.json");
    // The extra parentheses keep this from being parsed as a function declaration. A missing file
    // reads as an empty string, so the check below fails instead of crashing.
    const std::string stored((std::istreambuf_iterator<char>(notifications)),
                             std::istreambuf_iterator<char>());
    // Only the presence of the reminder's key is checked, not the time stored with it.
    EXPECT_NE(stored.find("KEY_ALARM_NOTIFICATION"), std::string::npos);
}
