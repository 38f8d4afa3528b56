/*
 * Builds one long script that answers a questionnaire, visits the dementia page and opens a game
 * from the list, and plays it in the app as a separate process. A step that fails ends up in the
 * exit code, so the checks here are that code and the five screenshots.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Waits for Toggle_Yes even when the answer is no, since it serves as the sign that a question is
// on screen. The frames after each tap let the page settle before the next step.
std::string AnswerQuestion(const char* toggle) {
    return std::string("wait-object Toggle_Yes\n"
                       "frames 5\n"
                       "tap ") +
           toggle +
           "\n"
           "frames 30\n"
           "tap Button_Next\n"
           "frames 40\n";
}

} // namespace

// From the introduction menu through the whole AD8 questionnaire to its result and back to "Root"; then
// the dementia page and the game list with a game opened from it.
TEST(IntroductionAndGameListE2E, AQuestionnaireRunAndAGameOpenedFromTheList) {
    support::ScratchFolder data;
    std::string script = "load Introduction single\n"
                         "wait-object Button_AD8ScreeningScale\n"
                         "screenshot " +
                         (data / "introduction.png").string() +
                         "\n"
                         "tap Button_AD8ScreeningScale\n"
                         "wait-scene AD8ScreeningScale\n"
                         "wait-object Toggle_Yes\n"
                         "frames 30\n"
                         "expect-text Text_Display Problems with judgment (for example, falling for scams, "
                         "bad financial decisions, buying unsuitable gifts)?\n"
                         "screenshot " +
                         (data / "ad8-question.png").string() + "\n";
    // One yes, six times no and one more yes answer eight questions. Two of them are yes, just
    // enough for the result that speaks of two or more changes.
    script += AnswerQuestion("Toggle_Yes");
    for (int i = 0; i < 6; ++i)
        script += AnswerQuestion("Toggle_No");
    script += AnswerQuestion("Toggle_Yes");
    // GameList is still expected after the guide has loaded, so the game must open on top of the
    // list and not replace it.
    script += "wait-object Button_Confirm\n"
              "expect-text Text_Display Two or more changes: please talk to a doctor for a check-up.\n"
              "screenshot " +
              (data / "ad8-result.png").string() +
              "\n"
              "tap Button_Confirm\n"
              "wait-scene Root\n"
              "load DementiaIntroduction single\n"
              "wait-scene DementiaIntroduction\n"
              "frames 60\n"
              "screenshot " +
              (data / "dementia.png").string() +
              "\n"
              "load GameList single\n"
              "wait-object Tile_bm05\n"
              "frames 10\n"
              "screenshot " +
              (data / "game-list.png").string() +
              "\n"
              "tap Tile_bm05\n"
              "wait-scene bm05_guide\n"
              "expect-scene GameList\n"
              "quit\n";
    // The script compares English sentences, so the language is fixed and not left to the system's
    // setting.
    const auto result = support::PelloraProcess::RunScript(script, data.Path(), {"--lang", "en"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Comes after the exit code check, as asking for the size of a missing file throws.
    for (const char* shot :
         {"introduction.png", "ad8-question.png", "ad8-result.png", "dementia.png", "game-list.png"})
        EXPECT_GT(std::filesystem::file_size(data / shot), 1000u) << shot;
}
