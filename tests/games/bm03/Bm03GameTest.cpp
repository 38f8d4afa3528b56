/*
 * The hand game is run through its real scenes, with taps on the colour buttons or the tie button
 * and time advanced by the fixture. An answer locks the topic while the hand animation plays; the
 * animation's event then brings the next topic and unlocks it. Right and wrong answers are both
 * recorded, one per topic, and right ones score 10. The button for an answer is looked up from the
 * topic before each tap, because the next topic can ask for another.
 */
#include "games/bm03/Bm03GameEffectHandler.h"
#include "games/bm03/Bm03GameRuleManager.h"
#include "games/bm03/Bm03GameUIHandler.h"
#include "games/bm03/Bm03GuideManager.h"
#include "games/bm03/Bm03Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Games::BM03;
using C = HandSignalColorType;

class Bm03Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm03");
        // Hints are off unless a test sets a delay, which it must do before the game scene is
        // loaded.
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm03Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm03GameRuleManager& Play() {
        engine::SceneManager::LoadScene(Bm03Scenes::kGameScene, engine::LoadSceneMode::Additive);
        // The objects are looked up after two frames, once the additive load has had time to take
        // effect.
        RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<Bm03GameRuleManager>();
    }
    static Bm03GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm03GameUIHandler>(); }
    static engine::ui::Button& ButtonFor(C answer) {
        auto& view = View();
        // None stands for a tie and has a button outside the array, so it is handled before the
        // colour is turned into an index.
        return answer == C::None ? *view.btn_tie
                                 : *view.answerButtons[static_cast<std::size_t>(AnswerIndex(answer))];
    }
    // A tie is answered with green and any colour with a tie, so the result cannot equal the right
    // answer.
    static C WrongFor(C answer) { return answer == C::None ? C::Green : C::None; }
    static std::vector<engine::Vector2> Places() {
        std::vector<engine::Vector2> places;
        for (auto* button : View().answerButtons)
            places.push_back(button->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition());
        // The tie button goes in last, which is what lets the test read its place with back().
        places.push_back(
            View().btn_tie->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition());
        return places;
    }
    // A tap on the right (or a wrong) button, then the hand game until the next topic is shown.
    void Answer(const Bm03GameRuleManager& game, bool right) {
        const C answer = game.topic().answerColor;
        ASSERT_TRUE(Tap(ButtonFor(right ? answer : WrongFor(answer))));
        RunSeconds(Bm03GameEffectHandler::kMoraSeconds + 0.05);
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm03Game, FromTheGuideAnswersAreRecordedOncePerTopicUntilTheResultScene) {
    LoadSingle(Bm03Scenes::kGuideScene);
    RunFrames(1);
    ASSERT_TRUE(Tap("btn_introduction"));
    auto* guide = engine::SceneManager::FindObjectOfType<Bm03GuideManager>();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isDemoRunning());
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm03Scenes::kGameScene));
    RunFrames(2);
    auto& game = *engine::SceneManager::FindObjectOfType<Bm03GameRuleManager>();
    // The places are noted before the first answer, so later topics can be compared with the
    // original layout.
    const auto designPlaces = Places();

    // Three right and two wrong answers: five records and 30 points.
    const std::vector<bool> answers{true, false, true, true, false};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i == 0) {
            EXPECT_EQ(Places(), designPlaces);
        }
        // The right answer is kept from before the first tap, so both taps concern the same topic.
        const C answer = game.topic().answerColor;
        ASSERT_TRUE(Tap(ButtonFor(answers[i] ? answer : WrongFor(answer))));
        // During the hand game the topic is locked: a second tap, even the right one, counts for nothing.
        ASSERT_TRUE(Tap(ButtonFor(answer)));
        // The second tap reached its button, yet the count has gone up by one for this topic, not
        // two.
        EXPECT_EQ(data->GetTotalTopicCount(), static_cast<int>(i) + 1);
        RunSeconds(Bm03GameEffectHandler::kMoraSeconds + 0.05);
        EXPECT_EQ(Places().back(), designPlaces.back()) << "the tie button never moves";
    }
    // The message comes from the taps made while the topic was locked, so it shows they were
    // refused there and not lost on the way.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    EXPECT_EQ(game.fraction(), 30);
    EXPECT_EQ(TextOf("bm03:/Canvas/SystemBar/txt_totalFraction"), "30");
    if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
        engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm03_topic.png", 1024, 768);

    // Another full minute is more than what is left of the game, whatever the answers used up.
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm03Scenes::kGameScene));
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    ASSERT_EQ(data->ans_level.size(), 1u);
    EXPECT_EQ(data->ans_level[0].difficulty, 10);
    const auto& recorded = data->ans_level[0].answerElementList;
    ASSERT_EQ(recorded.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The records keep the order of the taps, wrong ones included, and their numbers start at
        // 1.
        EXPECT_EQ(recorded[i].isAnsCorrect, answers[i]);
        EXPECT_EQ(recorded[i].answer_number, static_cast<int>(i) + 1);
        // Each time runs from the previous answer and so includes the hand game.
        if (i > 0) {
            // The value is compared in seconds, although the field is called millisecond. The wait
            // after each answer is the animation plus 0.05, so that is the time the next answer
            // should show.
            EXPECT_NEAR(recorded[i].millisecond, Bm03GameEffectHandler::kMoraSeconds + 0.05, 0.1);
        }
    }
}

TEST_F(Bm03Game, TheNextTopicComesAtTheHandGamesEventOnly) {
    auto& game = Play();
    auto& effect = *engine::SceneManager::FindObjectOfType<Bm03GameEffectHandler>();
    int changes = 0;
    // The counter is wrapped round the existing handler. The old handler is copied into next
    // before the assignment replaces it, and it must still be called, since it is what moves the
    // game to the next topic.
    effect.moraAnimationEvent = [&changes, next = effect.moraAnimationEvent] {
        ++changes;
        next();
    };
    RunSeconds(5);
    EXPECT_EQ(changes, 0) << "the topic never changes without an answer";
    ASSERT_TRUE(Tap(ButtonFor(game.topic().answerColor)));
    // Stopping 0.1 before the event and then running 0.2 checks both sides of it: still locked
    // with no change, then unlocked with exactly one.
    RunSeconds(Bm03GameEffectHandler::kMoraEventSeconds - 0.1);
    EXPECT_TRUE(game.isAnswer());
    EXPECT_EQ(changes, 0);
    RunSeconds(0.2);
    EXPECT_FALSE(game.isAnswer());
    EXPECT_EQ(changes, 1);
}

TEST_F(Bm03Game, TapsAfterTheTimeOutRecordNothing) {
    // The usual result scene is left out because the game's buttons and topic are used after the
    // time is over.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    auto& game = Play();
    RunSeconds(60.2);
    // The button still takes the tap after 60.2 seconds, so it is the game's own time check that
    // keeps the record and the score at 0.
    ASSERT_TRUE(Tap(ButtonFor(game.topic().answerColor)));
    EXPECT_EQ(data->GetTotalTopicCount(), 0);
    EXPECT_EQ(game.fraction(), 0);
}

TEST_F(Bm03Game, TheHintMarksTheRightButtonAfterItsDelayAndAnAnswerClearsIt) {
    // With a delay of 3 the hint is absent at 2.9 and present at 3.05. An answer at 2 seconds
    // cancels it, so nothing shows at 3.05, and a delay of 0 gives no hint even after 10 seconds.
    const struct {
        const char* name;
        float delay;
        double answerAt; // 0: not answered
        double checkAt;
        bool shown;
    } cases[] = {{"before the delay", 3, 0, 2.9, false},
                 {"at the delay", 3, 0, 3.05, true},
                 {"answered first", 3, 2, 3.05, false},
                 {"no hint", 0, 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        auto& game = Play();
        // The colour is stored now because an answer can bring a new topic before the check, which
        // is about the button of the first one.
        const C answer = game.topic().answerColor;
        const double start = engine::Time::time();
        if (c.answerAt > 0) {
            RunUntil([&] { return engine::Time::time() - start >= c.answerAt; });
            ASSERT_TRUE(Tap(ButtonFor(answer)));
        }
        RunUntil([&] { return engine::Time::time() - start >= c.checkAt; });
        // Counting all the prompts, as well as checking the expected one, rules out a hint over a
        // wrong button.
        int shown = 0;
        for (auto* prompt : View().answerButtonPrompts)
            shown += prompt->activeSelf();
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        EXPECT_EQ(View().answerButtonPrompts[static_cast<std::size_t>(AnswerIndex(answer))]->activeSelf(),
                  c.shown);
        // Each case loads the scene again, so the old one has to be gone first or the lookups
        // could return its objects. References taken from it are not valid after this.
        engine::SceneManager::UnloadSceneAsync(Bm03Scenes::kGameScene);
        RunFrames(2);
    }
}

} // namespace
