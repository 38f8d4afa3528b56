/*
 * Plays the AD8 questionnaire from the welcome text to the result as a user would, with the
 * shipped questions and the English texts. Open loads the screen, WaitForToggles runs until a
 * question can be answered, and AnswerAll goes through the questions until the result shows. The
 * screen paces itself, so tests wait on its state and not on fixed times wherever they can. The
 * answers are stored in the question asset, which outlives the screen, so a second run within one
 * test meets the answers of the first. Other tests cover the question file and its translations
 * without opening the screen.
 */
#include "screens/shell/introduction/IntroductionScenes.h"
#include "screens/shell/questionnaire/AD8ScreeningScaleHandler.h"

#include "app/AssetDatabase.h"
#include "core/AD8QuestionsConfigureScriptableObject.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;
using MainApplication::AD8ScreeningScaleHandler;

// Looks the text up in the language that is set at the time of the call, the same one the screen
// is using.
std::string Localized(const char* entry) {
    return engine::LocalizedString{"AD8", entry}.GetLocalizedString();
}

class AD8ScreeningScaleTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        // Fixed because the progress test compares with English wording written out in full.
        engine::Localization::SetLocale("en");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterIntroductionScenes(*assets);
        // The confirm button leads to Root, so a scene of that name must be there to load. An
        // empty one will do.
        engine::SceneRegistry::Register("Root", [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Localization::Reset();
    }

    AD8ScreeningScaleHandler& Open() {
        // A single load replaces whatever was open, so a test may call this again for a fresh run.
        // References to the earlier handler are then no longer valid.
        SceneManager::LoadScene("AD8ScreeningScale", engine::LoadSceneMode::Single);
        RunFrames(1);
        auto* found = SceneManager::FindObjectOfType<AD8ScreeningScaleHandler>();
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Runs until the answer toggles of the current question are up.
    void WaitForToggles(AD8ScreeningScaleHandler& h) {
        // Both conditions are needed. After next is tapped the toggles stay active while they fade
        // out, so activity by itself would also be true between two questions.
        ASSERT_TRUE(RunUntil(
            [&h] { return !h.isPacing() && h.toggleGroupDisplayAnimator->gameObject().activeSelf(); }));
    }

    static bool Tap(engine::Component& control) {
        return engine::ui::EventSystem::Tap(control.gameObject()).pressed;
    }

    // Answers every question, yes where the pattern says so, and runs to the result.
    void AnswerAll(AD8ScreeningScaleHandler& h, const std::vector<bool>& yes) {
        for (bool answer : yes) {
            WaitForToggles(h);
            Tap(answer ? *h.toggleYes : *h.toggleNo);
            // Gives the next button, which appears with the answer, time to be ready for the tap.
            RunFrames(2);
            ASSERT_TRUE(Tap(*h.buttonNext));
        }
        ASSERT_TRUE(RunUntil([&h] { return h.resultShown(); }));
    }

    std::unique_ptr<AssetDatabase> assets;
};

TEST_F(AD8ScreeningScaleTest, TheShippedQuestionnaireHasEightQuestionsWithTextsInEveryLanguage) {
    auto* config = assets->AD8QuestionsConfigure();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Questions.size(), 8u);
    for (const char* locale : {"zh-TW", "ja", "en"}) {
        SCOPED_TRACE(locale);
        engine::Localization::SetLocale(locale);
        std::vector<engine::LocalizedString> texts{config->WelcomeText(), config->ResultGoodText(),
                                                   config->ResultBadText()};
        // Holds texts that are still to be looked up, and the lookup happens further down in the
        // language of this round.
        for (const auto& q : config->Questions) {
            texts.push_back(q.Index());
            texts.push_back(q.Topic());
        }
        for (const auto& text : texts) {
            // A new capture for each text, so that a logged error is reported together with the
            // entry that caused it.
            support::LogCapture log;
            EXPECT_FALSE(text.GetLocalizedString().empty()) << text.entry;
            EXPECT_TRUE(log.errors().empty()) << text.entry;
        }
    }
}

TEST_F(AD8ScreeningScaleTest, ADamagedOrEmptyQuestionFileIsRefusedWithAnError) {
    struct Case {
        const char* what;
        const char* content;
        const char* error;
    };
    // The three files fail in different ways: text that breaks off, a well-formed file with an
    // empty question list, and a number where a text reference belongs. For the first and the last
    // the error must at least name the file.
    const Case cases[] = {
        {"not JSON", "{ \"WelcomeText\": ", "ad8.json"},
        {"no question", R"({"WelcomeText":{"table":"AD8","entry":"KEY_WELCOME"},"WelocomeDurction":1,
            "ResultBadText":{"table":"AD8","entry":"KEY_RESULT_BAD"},"ResultGoodText":{"table":"AD8","entry":"KEY_RESULT_GOOD"},
            "ResultDurction":1,"Questions":[]})",
         "no question"},
        {"a wrong type", R"({"WelcomeText":3})", "ad8.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::ScratchFolder folder;
        // The stream is a temporary, so it is closed at the end of this statement and the content
        // is on disk before Load reads it.
        std::ofstream(folder / "ad8.json") << c.content;
        support::LogCapture log;
        EXPECT_EQ(AD8QuestionsConfigureScriptableObject::Load(folder / "ad8.json"), nullptr);
        EXPECT_TRUE(log.HasError(c.error)) << ::testing::PrintToString(log.errors());
    }
}

TEST_F(AD8ScreeningScaleTest, WelcomeThenNumberThenQuestionThenToggles) {
    auto& h = Open();
    RunFrames(3);
    EXPECT_EQ(h.textDisplay->text(), Localized("KEY_WELCOME"));
    EXPECT_FALSE(h.toggleGroupDisplayAnimator->gameObject().activeSelf());
    // Each wait starts where the one before it ended, so the number has to come after the welcome
    // and the topic after the number.
    ASSERT_TRUE(RunUntil([&h] { return h.textDisplay->text() == Localized("KEY_QUESTION_INDEX_1"); }));
    ASSERT_TRUE(RunUntil([&h] { return h.textDisplay->text() == Localized("KEY_QUESTION_TOPIC_1"); }));
    WaitForToggles(h);
    EXPECT_FALSE(h.buttonNext->gameObject().activeSelf());
}

// While the questions are asked the screen says which of the eight is shown; the result says nothing of it.
TEST_F(AD8ScreeningScaleTest, EachQuestionSaysWhichOfTheEightItIs) {
    auto& h = Open();
    RunFrames(3);
    // Still in the welcome, before the first question, so there is no progress to tell yet.
    EXPECT_EQ(h.textProgress->text(), "");
    for (int question = 1; question <= 8; ++question) {
        WaitForToggles(h);
        // Counted from one for the reader, whereas currentQuestionIndex starts at zero.
        EXPECT_EQ(h.textProgress->text(), "Question " + std::to_string(question) + " of 8");
        Tap(*h.toggleNo);
        RunFrames(2);
        ASSERT_TRUE(Tap(*h.buttonNext));
    }
    ASSERT_TRUE(RunUntil([&h] { return h.resultShown(); }));
    EXPECT_EQ(h.textProgress->text(), "");
}

TEST_F(AD8ScreeningScaleTest, NextWaitsForAnAnswerAndAnAnswerShowsNextOnce) {
    auto& h = Open();
    WaitForToggles(h);
    // Calls the handler directly because the button is still hidden and could not be tapped. The
    // missing answer itself has to stop the step to the next question.
    h.OnButtonNextClicked();
    RunFrames(2);
    EXPECT_EQ(h.currentQuestionIndex, 0);

    Tap(*h.toggleYes);
    EXPECT_TRUE(h.buttonNext->gameObject().activeSelf());
    RunFrames(2);
    EXPECT_TRUE(h.buttonNextDisplayAnimator->GetCurrentAnimatorStateInfo(0).IsName("Display"));
    // The time grows while the state plays and would fall back towards zero on a restart. A
    // greater value one frame after the second answer therefore proves that the animation ran on.
    const float timeInDisplay = h.buttonNextDisplayAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Tap(*h.toggleNo); // a second answer must not restart the animation
    RunFrames(1);
    EXPECT_GT(h.buttonNextDisplayAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, timeInDisplay);
}

TEST_F(AD8ScreeningScaleTest, ChangingTheAnswerKeepsOnlyTheLastChoice) {
    auto& h = Open();
    WaitForToggles(h);
    Tap(*h.toggleYes);
    Tap(*h.toggleNo);
    EXPECT_FALSE(h.toggleYes->isOn());
    EXPECT_TRUE(h.toggleNo->isOn());
    // Answer is optional, and an empty optional is not equal to false. This passes only when a no
    // was really stored.
    EXPECT_EQ(h.AD8QuestionsConfigure->Questions[0].Answer, false);
    Tap(*h.buttonNext);
    WaitForToggles(h);
    EXPECT_EQ(h.currentQuestionIndex, 1);
    EXPECT_FALSE(h.toggleNo->isOn()) << "each question starts with no choice";
}

TEST_F(AD8ScreeningScaleTest, FewerThanTwoYesGivesTheGoodTextAndTwoOrMoreTheBad) {
    struct Case {
        int yesCount;
        const char* entry;
    };
    // The limit lies between one and two, so both sides of it are tested, along with no yes and
    // all yes.
    const Case cases[] = {
        {0, "KEY_RESULT_GOOD"}, {1, "KEY_RESULT_GOOD"}, {2, "KEY_RESULT_BAD"}, {8, "KEY_RESULT_BAD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yesCount);
        auto& h = Open();
        std::vector<bool> answers(8, false);
        // Fills from the last question backwards: a count of 2 sets entries 7 and 6. The result
        // must depend on how many were answered yes, not on which.
        for (int i = 0; i < c.yesCount; ++i)
            answers[static_cast<std::size_t>(7 - i)] = true;
        AnswerAll(h, answers);
        EXPECT_EQ(h.textDisplay->text(), Localized(c.entry));
        EXPECT_FALSE(h.toggleGroupDisplayAnimator->gameObject().activeSelf());
        EXPECT_FALSE(h.buttonNext->gameObject().activeSelf());
        // The panel is the parent of the animated image, and hiding it hides the image as well.
        EXPECT_FALSE(h.imageLoadingAnimator->gameObject().parent()->activeSelf());
        EXPECT_TRUE(h.buttonConfirm->gameObject().activeSelf());
    }
}

TEST_F(AD8ScreeningScaleTest, ALoadingPanelStandsBetweenTheLastAnswerAndTheResult) {
    auto& h = Open();
    // Covers seven of the eight questions. The last is answered by hand because AnswerAll would
    // run on to the result, past the panel this test is about.
    std::vector<bool> answers(7, false);
    for (bool a : answers) {
        WaitForToggles(h);
        Tap(a ? *h.toggleYes : *h.toggleNo);
        Tap(*h.buttonNext);
    }
    WaitForToggles(h);
    Tap(*h.toggleNo);
    Tap(*h.buttonNext);
    Tap(*h.buttonNext); // a second tap must not start a second result
    auto& panel = *h.imageLoadingAnimator->gameObject().parent();
    EXPECT_TRUE(panel.activeSelf());
    // Stops a tenth of a second short of the configured time, when the panel must still be up. The
    // wait after it covers the rest.
    RunSeconds(h.AD8QuestionsConfigure->ResultDurction() - 0.1);
    EXPECT_TRUE(panel.activeSelf());
    ASSERT_TRUE(RunUntil([&h] { return h.resultShown(); }));
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(AD8ScreeningScaleTest, AnswersOfAnEarlierRunDoNotCountAgain) {
    // Stands for an earlier run that answered yes throughout. If these counted, the eight no
    // answers below could not lead to the good text.
    for (auto& q : assets->AD8QuestionsConfigure()->Questions)
        q.Answer = true;
    auto& h = Open();
    WaitForToggles(h);
    h.OnButtonNextClicked();
    RunFrames(2);
    EXPECT_EQ(h.currentQuestionIndex, 0) << "a stale answer let next through";
    AnswerAll(h, std::vector<bool>(8, false));
    EXPECT_EQ(h.textDisplay->text(), Localized("KEY_RESULT_GOOD"));
}

TEST_F(AD8ScreeningScaleTest, ATapWhileTheNextQuestionComesInAnswersNothing) {
    auto& h = Open();
    WaitForToggles(h);
    Tap(*h.toggleYes);
    Tap(*h.buttonNext);
    RunFrames(1);
    ASSERT_TRUE(h.isPacing());
    // Sets the toggle directly, since the point is what the screen does with a change that arrives
    // between questions. It must switch the toggle back and store nothing.
    h.toggleNo->SetIsOn(true); // the toggles are still fading out
    EXPECT_FALSE(h.toggleNo->isOn());
    // Question 2, at index 1, is the one coming in. An empty answer here differs from a stored no.
    EXPECT_FALSE(h.AD8QuestionsConfigure->Questions[1].Answer.has_value());
    WaitForToggles(h);
    // The next button must not be left over from question 1, or question 2 could be passed without
    // an answer.
    EXPECT_FALSE(h.buttonNext->gameObject().activeSelf());
}

TEST_F(AD8ScreeningScaleTest, ConfirmReturnsToRootAsTheOnlyScene) {
    auto& h = Open();
    AnswerAll(h, std::vector<bool>(8, false));
    ASSERT_TRUE(Tap(*h.buttonConfirm));
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("Root"); }));
    // The questionnaire must be replaced by Root, not left loaded beneath it.
    EXPECT_FALSE(SceneManager::IsLoaded("AD8ScreeningScale"));
}

} // namespace
