/*
 * Plays the balloon game, in which the player taps the button for the shape of the marked balloon,
 * and checks levels, records, movement and hints. Taps count only once answering has opened, so
 * the tests step time forward by the rule manager's own delays plus a small margin. The right
 * button is found from the current topic's answer balloon. Records are read from the data object
 * shared with the scenes. Tests that load the game several times unload it in between, because the
 * helpers look objects up by type.
 */
#include "games/bm09/Ballon.h"
#include "games/bm09/Bm09GameEffectHandler.h"
#include "games/bm09/Bm09GameRuleManager.h"
#include "games/bm09/Bm09GameUIHandler.h"
#include "games/bm09/Bm09GuideManager.h"
#include "games/bm09/Bm09Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Games::BM09;

class Bm09Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm09");
        data->maxDifficulty = 6;
        data->answer_score = 10;
        // A prompt time of 0 turns the hint off, so it cannot appear in tests that are not about
        // it.
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm09Scenes>(data);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm09GameRuleManager& Play(int level) {
        return LoadGameAtLevel<Bm09GameRuleManager>(*data, Bm09Scenes::kGameScene, level);
    }
    static Bm09GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm09GameUIHandler>(); }
    static Bm09GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm09GameEffectHandler>();
    }
    // The shape's enum value is the index of its button, so the order of answerButtons has to
    // follow ShapeType.
    static engine::ui::Button& ButtonFor(ShapeType shape) {
        return *View().answerButtons[static_cast<std::size_t>(shape)];
    }
    static ShapeType Answer(const Bm09GameRuleManager& game) {
        return game.currentTopicData()->_AnswerBallonData().shapeType;
    }
    // Never returns the shape it is given: Heart becomes Star, and anything else becomes Heart.
    static ShapeType WrongFor(ShapeType shape) {
        return shape == ShapeType::Heart ? ShapeType::Star : ShapeType::Heart;
    }
    static int ShownBalloons() {
        int shown = 0;
        // Adds the active flag as 0 or 1. Balloons that have left the sky are switched off and
        // drop out of the count.
        for (auto* balloon : Effect().ballons)
            shown += balloon->gameObject().activeSelf();
        return shown;
    }
    // Waits for answering to open, taps, then waits for the next topic's answering.
    void AnswerTopic(const Bm09GameRuleManager& game, bool right) {
        // Answering must already be open when this is called; a tap before that is not recorded.
        ASSERT_TRUE(Tap(ButtonFor(right ? Answer(game) : WrongFor(Answer(game)))));
        RunSeconds(Bm09GameRuleManager::kNextTopicDelay + Bm09GameRuleManager::kOpenAnswerDelay + 0.05);
    }
    // Gives the levels in the order their entries were made, including levels that hold no answer
    // yet.
    std::vector<int> Difficulties() const {
        std::vector<int> levels;
        for (const auto& level : data->ans_level)
            levels.push_back(level.difficulty);
        return levels;
    }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm09Game, FromTheGuideAnswersAreFiledUnderTheRaisedLevelUntilTheResultScene) {
    LoadSingle(Bm09Scenes::kGuideScene);
    RunFrames(1);
    auto* guide = engine::SceneManager::FindObjectOfType<Bm09GuideManager>();
    ASSERT_NE(guide, nullptr);
    // The page is opened, left and opened again, so the second demonstration has to start properly
    // after one that was cut short.
    ASSERT_TRUE(Tap("btn_introduction"));
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    ASSERT_TRUE(Tap("btn_introduction"));
    EXPECT_TRUE(guide->isAnimating());
    RunSeconds(Bm09GuideManager::kRiseSeconds + 0.1);
    ASSERT_TRUE(guide->newTopicData());
    // The prompt objects are indexed by shape as well, so the one at the answer's index must be
    // lit once the balloons have risen.
    const auto answer = static_cast<std::size_t>(guide->newTopicData()->_AnswerBallonData().shapeType);
    EXPECT_TRUE(guide->answerPromptGameObjects[answer]->activeSelf());
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_FALSE(guide->isAnimating()) << "the return stops the demonstration";
    for (auto* balloon : guide->ballons)
        EXPECT_FALSE(balloon->gameObject().activeSelf());
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm09Scenes::kGameScene));
    RunFrames(2);
    auto& game = *engine::SceneManager::FindObjectOfType<Bm09GameRuleManager>();
    EXPECT_EQ(ShownBalloons(), 3);

    // Closed while the balloons launch, the first topic too.
    ASSERT_TRUE(Tap(ButtonFor(Answer(game))));
    // The early tap found its button but left no record, so the topic is still open for the
    // answers below.
    EXPECT_EQ(data->GetTotalTopicCount(), 0);
    RunSeconds(Bm09GameRuleManager::kOpenAnswerDelay + 0.05);

    // The levels run 1, 2, 3, 3, 4: the wrong third answer leaves the level where it is.
    const std::vector<bool> answers{true, true, false, true};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // Kept from before the first tap, so that both taps are aimed at the same topic.
        const ShapeType answer = Answer(game);
        ASSERT_TRUE(Tap(ButtonFor(answers[i] ? answer : WrongFor(answer))));
        // A second tap on the same topic must be refused, even when the first was wrong and this
        // one is right; the count goes up by one per round.
        ASSERT_TRUE(Tap(ButtonFor(answer)));
        EXPECT_EQ(data->GetTotalTopicCount(), static_cast<int>(i) + 1);
        // Draws a picture only when the variable is set; the checks do not depend on it.
        if (i == 1) {
            if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
                engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm09_topic.png",
                                                 1024, 768);
        }
        RunSeconds(Bm09GameRuleManager::kNextTopicDelay + Bm09GameRuleManager::kOpenAnswerDelay + 0.05);
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
    EXPECT_EQ(game.currentLevel(), 4);
    // Level 4 shows 4 + 2 = 6 balloons.
    EXPECT_EQ(ShownBalloons(), 6);
    EXPECT_EQ(game.fraction(), 30);

    // Together with the rounds already played, 60 s more goes past the end of the playing time.
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm09Scenes::kGameScene));
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    // Level 1 has an entry although no answer is filed there: its right answer had already raised
    // the level to 2.
    EXPECT_EQ(Difficulties(), (std::vector<int>{1, 2, 3, 4}));
    // Right answers go to the level they raised; the wrong one stays at its own.
    const std::vector<std::size_t> filed{0, 1, 2, 1};
    for (std::size_t i = 0; i < filed.size(); ++i)
        EXPECT_EQ(data->ans_level[i].answerElementList.size(), filed[i]) << "level " << i + 1;
    EXPECT_TRUE(data->ans_level[2].answerElementList[0].isAnsCorrect);
    EXPECT_FALSE(data->ans_level[2].answerElementList[1].isAnsCorrect);
    EXPECT_EQ(data->ans_level[2].answerElementList[1].score, 0);
    // The tap came about 0.05 s after answering opened, so the value is expected in seconds
    // despite the field's name. Timing from the launch of the balloons would add the opening
    // delay.
    EXPECT_NEAR(data->ans_level[1].answerElementList[0].millisecond, 0, 0.1)
        << "timed from the opening of answering";
}

TEST_F(Bm09Game, LevelRules) {
    // Each row gives the top level, the starting level and one answer, then the state expected
    // after it. A right answer at level 3 also opens an entry for 4, hence {3, 4}. A start of 9
    // with a top of 6 is brought down to 6, and no entry for 9 is made. With a top of 8, level 7
    // lies outside the balloon table, which then gives 3.
    const struct {
        const char* name;
        int maxDifficulty, start;
        bool right;
        int level, balloons;
        std::vector<int> difficulties;
        int score;
    } cases[] = {{"right below the top", 6, 3, true, 4, 6, {3, 4}, 10},
                 {"right at the top", 6, 6, true, 6, 8, {6}, 10},
                 {"wrong keeps the level", 6, 3, false, 3, 5, {3}, 0},
                 {"start above the range", 6, 9, true, 6, 8, {6}, 10},
                 {"a top above 6 falls back to 3 balloons", 8, 6, true, 7, 3, {6, 7}, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the scene is loaded, so the starting level is held to this row's top.
        data->maxDifficulty = c.maxDifficulty;
        auto& game = Play(c.start);
        RunSeconds(Bm09GameRuleManager::kOpenAnswerDelay + 0.05);
        AnswerTopic(game, c.right);
        EXPECT_EQ(game.currentLevel(), c.level);
        EXPECT_EQ(game.currentTopicData()->level, c.level);
        EXPECT_EQ(ShownBalloons(), c.balloons);
        EXPECT_EQ(Difficulties(), c.difficulties);
        EXPECT_EQ(game.fraction(), c.score);
        // Still one answered topic, even where two levels have entries.
        EXPECT_EQ(data->GetTotalTopicCount(), 1);
        // The old scene has to be gone before the next row loads, or a lookup by type could find
        // its objects; the two frames let the unload finish.
        engine::SceneManager::UnloadSceneAsync(Bm09Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm09Game, BalloonsStartBelowRiseAtTheirSpeedAndHideAboveTheTop) {
    auto& game = Play(6);
    const auto [minimum, maximum] = game.CurrentLevelBallonSpeedRange();
    EXPECT_EQ(minimum, game.Level6_Ballon_SpeedRange.first);
    std::vector<float> starts;
    for (auto* balloon : Effect().ballons) {
        const auto at = balloon->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
        // Heights are measured from the middle of the sky, so its lower edge is at minus half.
        const float half = balloon->skyHeight / 2;
        EXPECT_TRUE(balloon->isMoving());
        EXPECT_GE(balloon->speed(), minimum);
        EXPECT_LE(balloon->speed(), maximum);
        EXPECT_GE(at.x, -500);
        EXPECT_LT(at.x, 500);
        EXPECT_GE(at.y, -half - 300) << "started at most 300 below";
        // The balloons may already have risen for a few frames after loading, so the upper bound
        // allows 0.2 s at each balloon's own speed.
        EXPECT_LT(at.y, -half - 200 + balloon->speed() * 0.2f) << "started at least 200 below";
        starts.push_back(at.y);
    }
    RunSeconds(1);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto* balloon = Effect().ballons[i];
        const float y = balloon->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
        // Over one second the distance risen equals the speed, give or take a tenth.
        EXPECT_NEAR(y - starts[i], balloon->speed(), balloon->speed() * 0.1f);
    }
    // The slowest needs (1376 + 600) / 250 s to leave; the topic waits unanswered meanwhile.
    RunSeconds(9);
    EXPECT_EQ(ShownBalloons(), 0);
    EXPECT_FALSE(game.isAnswer());
}

TEST_F(Bm09Game, TheHintMarksTheAnswersButtonAfterItsDelayAndAnAnswerClearsIt) {
    // With a delay of 3 s the hint is still off at 3.4 s and on at 3.6 s, because the delay does
    // not start counting at the load but about half a second later.
    const struct {
        const char* name;
        float delay;
        double answerAt; // 0: not answered
        double checkAt;
        bool shown;
    } cases[] = {{"before the delay", 3, 0, 3.4, false},
                 {"at the delay", 3, 0, 3.6, true},
                 {"answered first", 3, 2, 3.6, false},
                 {"no hint", 0, 0, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        auto& game = Play(1);
        // Remembered before any tap, because by the time of the check an answered topic may have
        // given way to the next one.
        const auto answer = static_cast<std::size_t>(Answer(game));
        const double start = engine::Time::time();
        if (c.answerAt > 0) {
            RunUntil([&] { return engine::Time::time() - start >= c.answerAt; });
            // After an answer at 2 s the next topic's own 3 s cannot have passed by 3.6 s, so a
            // lit prompt there would be left over from the answered topic.
            ASSERT_TRUE(Tap(ButtonFor(Answer(game))));
        }
        RunUntil([&] { return engine::Time::time() - start >= c.checkAt; });
        int shown = 0;
        for (auto* prompt : View().Prompts)
            shown += prompt->activeSelf();
        // The count and the check of the answer's own prompt go together: a hint on a wrong button
        // would pass the count alone.
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        EXPECT_EQ(View().Prompts[answer]->activeSelf(), c.shown);
        engine::SceneManager::UnloadSceneAsync(Bm09Scenes::kGameScene);
        RunFrames(2);
    }
}

// Rectangles on the logical screen.
bool Overlap(const engine::render::RectF& a, const engine::render::RectF& b) {
    // Strict comparisons, so rectangles that merely touch do not overlap: one from 0 to 10 and one
    // starting at 10 are clear of each other.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Inside(const engine::render::RectF& inner, const engine::render::RectF& outer) {
    // Shared edges are allowed, so a rectangle lies inside itself.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST_F(Bm09Game, TheMarkedBalloonIsFullyInViewAndInFrontAtTheThreeSecondLook) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // The remainder walks through levels 1 to 6: seed 5 plays level 6 and seed 6 plays level
        // 1. Seeding comes first, because loading draws the topic.
        Play(static_cast<int>(seed % 6) + 1);
        RunSeconds(3);
        // The children come in drawing order, so whatever follows the marked balloon in this list
        // is painted over it.
        const auto balloons = Effect().ballons.front()->gameObject().parent()->children();
        const auto marked = std::find_if(balloons.begin(), balloons.end(), [](engine::GameObject* object) {
            // A child without a Ballon component gives null and is passed over, as is a balloon
            // that is switched off.
            const auto* balloon = object->GetComponent<Ballon>();
            return balloon && object->activeSelf() && balloon->data().isAnswer;
        });
        ASSERT_NE(marked, balloons.end());
        // The marked balloon is measured by its balloon image alone, while the later ones are
        // measured by their whole object.
        const auto body = (*marked)->GetComponent<Ballon>()->Image_Ballon->rectTransform()->screenRect();
        EXPECT_TRUE(Inside(body, (*marked)->parent()->GetComponent<engine::RectTransform>()->screenRect()));
        // Whatever is drawn after it must stay clear of it.
        for (auto later = marked + 1; later != balloons.end(); ++later) {
            if (!(*later)->activeSelf()) continue;
            EXPECT_FALSE(Overlap(body, (*later)->GetComponent<engine::RectTransform>()->screenRect()));
        }
        engine::SceneManager::UnloadSceneAsync(Bm09Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm09Game, TapsAfterTheTimeOutRecordNothing) {
    // An empty scene takes the place of the result scene, so the end of the time has something to
    // load.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    auto& game = Play(1);
    RunSeconds(60.2);
    // The button can still be tapped after the end, so the refusal has to come from the rules,
    // which log it and record nothing.
    ASSERT_TRUE(Tap(ButtonFor(Answer(game))));
    EXPECT_EQ(data->GetTotalTopicCount(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "時間已經不足"));
}

} // namespace
