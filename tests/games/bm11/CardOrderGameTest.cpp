/*
 * Plays the card-order games bm11 and bm14 through taps on their buttons and checks scoring,
 * timing, locking, hints and the way from guide to result. Both decks run on the same rule manager
 * type, so one fixture holds a data object for each and the helpers serve either. A test loads a
 * game, lets the memorising time pass, finds a card's button through the current topic and taps
 * it, then reads the recorded answers back from the data object. The helpers look objects up by
 * type, so one game scene must be gone before the next one is used.
 */
#include "games/bm11/Bm11GameEffectHandler.h"
#include "games/bm11/Bm11GameRuleManager.h"
#include "games/bm11/Bm11GameUIHandler.h"
#include "games/bm11/Bm11GuideManager.h"
#include "games/bm11/Bm11Scenes.h"
#include "games/bm14/Bm14GameRuleManager.h"
#include "games/bm14/Bm14GuideManager.h"
#include "games/bm14/Bm14Scenes.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Games::BM11;

class CardOrderGame : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        // The echo switch is static state shared by the whole test program, so TearDown turns it
        // on again for the tests that follow.
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm11");
        // The expected scores of the streak test are built on these ten points per right row.
        data->answer_score = 10;
        // Counted in minutes: the last test runs timeLevel * 60 seconds to reach the end of the
        // session.
        data->timeLevel = data->defaulTime = 3;
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm11Scenes>(data);
        data14 = MakeGameData("bm14");
        data14->answer_score = 10;
        data14->timeLevel = data14->defaulTime = 3;
        data14->SetGamePromptTime(0);
        RegisterScenesOf<Games::BM14::Bm14Scenes>(data14);
    }
    void TearDown() override {
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    // Returns once the first row can be answered. The training type doubles as the scene name,
    // which lets the same call load either deck.
    Bm11GameRuleManager& Play(GameDataScriptableObject& gameData) {
        auto& game = LoadGameAtLevel<Bm11GameRuleManager>(gameData, gameData.trainingType, 1);
        // The extra 0.05 s carries the clock past the moment the row turns down. It already counts
        // as answering time, which the timing check of the streak test allows for.
        RunSeconds(Bm11GameRuleManager::kMemoriseSeconds + 0.05);
        return game;
    }
    static Bm11GameUIHandler& View() { return *engine::SceneManager::FindObjectOfType<Bm11GameUIHandler>(); }
    static Bm11GameEffectHandler& Effect() {
        return *engine::SceneManager::FindObjectOfType<Bm11GameEffectHandler>();
    }
    // A card's number is not the index of its button. The topic knows where each card lies, so the
    // lookup goes through the current topic and has to be repeated for each question.
    static engine::ui::Button& ButtonOf(const Bm11GameRuleManager& game, int card) {
        return *View()
                    .answerButtons()[static_cast<std::size_t>(game.currentTopicData()->ButtonIndexOf(card))];
    }
    // Places count from 0 in the order in which the cards have to be tapped.
    static int CardAt(const Bm11GameRuleManager& game, int place) {
        return game.currentTopicData()->topicData[static_cast<std::size_t>(place)];
    }
    // A card on the buttons that is not in the row.
    static int FirstExtra(const TopicData& topic) {
        for (int card : topic.buttonData)
            if (std::find(topic.topicData.begin(), topic.topicData.end(), card) == topic.topicData.end())
                return card;
        // Reached when the row uses each card on the buttons. Callers need a real card, because
        // ButtonOf turns the result into an index.
        return -1;
    }
    static std::string LabelOf(engine::ui::Image& image) {
        return image.gameObject().GetComponentInChildren<engine::ui::Text>(true)->text();
    }
    // Taps the row in order, a little apart, then waits for the next question's answering.
    void AnswerRow(Bm11GameRuleManager& game, bool right) {
        const int places = static_cast<int>(game.currentTopicData()->topicData.size());
        for (int place = 0; place < places; ++place) {
            // A wrong row is right up to its last place, so it takes as many taps, and as long, as
            // a right one.
            const bool wrongHere = !right && place == places - 1;
            ASSERT_TRUE(
                Tap(ButtonOf(game, wrongHere ? FirstExtra(*game.currentTopicData()) : CardAt(game, place))));
            RunSeconds(0.2);
        }
        // The loop has already waited 0.2 s after the last tap, so that much is taken off. The
        // next row is then open by 0.05 s, the same state that Play leaves behind.
        RunSeconds((right ? Bm11GameRuleManager::kCompletedDelay : Bm11GameRuleManager::kFailedDelay) +
                   Bm11GameRuleManager::kMemoriseSeconds + 0.05 - 0.2);
    }
    // Looks at the first level only and needs it to exist, so call it after an answer has been
    // recorded.
    std::vector<int> Scores(const GameDataScriptableObject& gameData) const {
        std::vector<int> scores;
        for (const auto& answer : gameData.ans_level.front().answerElementList)
            scores.push_back(answer.score);
        return scores;
    }
    std::unique_ptr<GameDataScriptableObject> data, data14;
};

TEST_F(CardOrderGame, StreakBonusOfBothDecksAndAFailureStartsItOver) {
    // The bonus steps come at different streak lengths: bm11 pays 15 from the third right row and
    // 20 from the sixth, bm14 pays 15 from the fourth and 20 from the seventh.
    const struct {
        GameDataScriptableObject* gameData;
        std::vector<int> scores;
    } cases[] = {{data.get(), {10, 10, 15, 15, 15, 20, 20, 0, 10}},
                 {data14.get(), {10, 10, 10, 15, 15, 15, 20, 0, 10}}};
    for (const auto& c : cases) {
        auto& game = Play(*c.gameData);
        // Question 7 is the eighth row. It scores 0, and the ninth is back at the plain 10.
        for (int question = 0; question < 9; ++question)
            AnswerRow(game, question != 7);
        EXPECT_EQ(Scores(*c.gameData), c.scores) << c.gameData->trainingType;
        // For bm11 10 + 10 + 3 × 15 + 2 × 20 + 0 + 10 = 115, for bm14 3 × 10 + 3 × 15 + 20 + 0 +
        // 10 = 105.
        EXPECT_EQ(game.fraction(), 115 - (c.gameData == data14.get() ? 10 : 0));
        ASSERT_EQ(c.gameData->ans_level.size(), 1u);
        EXPECT_EQ(c.gameData->ans_level.front().difficulty, 10);
        // Timed from the row turning face down (0.05 s before the first tap) to the last of four taps
        // 0.2 s apart.
        EXPECT_NEAR(c.gameData->ans_level.front().answerElementList.front().millisecond, 0.65, 0.03);
        // The other deck uses the same component types, so this scene has to go, with two frames
        // to do so, before the next lookup by type.
        engine::SceneManager::UnloadSceneAsync(c.gameData->trainingType);
        RunFrames(2);
    }
}

TEST_F(CardOrderGame, AWrongFirstTapRevealsTheRowWithACrossOnItsPlace) {
    auto& game = Play(*data);
    auto& effect = Effect();
    for (auto* place : effect.img_topics())
        EXPECT_EQ(LabelOf(*place), "?") << "face down while answering";
    // An extra card belongs to no place, so tapped first it ends the question at place 0 without
    // waiting for the remaining taps.
    ASSERT_TRUE(Tap(ButtonOf(game, FirstExtra(*game.currentTopicData()))));
    for (int place = 0; place < Bm11Scenes::kPlaces; ++place) {
        const auto i = static_cast<std::size_t>(place);
        EXPECT_NE(LabelOf(*effect.img_topics()[i]), "?") << place;
        EXPECT_EQ(effect.img_answer[i]->gameObject().activeSelf(), place == 0);
    }
    EXPECT_EQ(effect.img_answer[0]->sprite(), "game_fault");
    ASSERT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_FALSE(data->ans_level.front().answerElementList.front().isAnsCorrect);
    // Locked while judged; the next question comes two seconds later.
    ASSERT_TRUE(Tap(ButtonOf(game, CardAt(game, 0))));
    EXPECT_EQ(data->GetTotalTopicCount(), 1);
    RunSeconds(Bm11GameRuleManager::kFailedDelay + 0.05);
    EXPECT_FALSE(effect.img_answer[0]->gameObject().activeSelf());
    // This message is the trace of the tap made while the question was locked.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "本次已經回答過"));
}

TEST_F(CardOrderGame, TapsWhileMemorisingAndShakingTapsDoNotAnswerButARepeatedCardIsWrong) {
    // Not loaded through Play, which would return with the memorising time already over.
    auto& game = LoadGameAtLevel<Bm11GameRuleManager>(*data, Bm11Scenes::kGameScene, 1);
    RunSeconds(1);
    for (auto* button : View().answerButtons())
        ASSERT_TRUE(Tap(*button));
    EXPECT_EQ(game.answerTimes(), 0);
    // One second was spent before, so this ends a second into the answering. The count of 0 shows
    // that the early taps were not kept for later either.
    RunSeconds(Bm11GameRuleManager::kMemoriseSeconds);
    EXPECT_EQ(data->GetTotalTopicCount(), 0);

    auto& first = ButtonOf(game, CardAt(game, 0));
    ASSERT_TRUE(Tap(first));
    RunSeconds(0.1);
    ASSERT_TRUE(Tap(first)); // a shaking hand: dropped
    EXPECT_EQ(game.answerTimes(), 1);
    EXPECT_EQ(data->GetTotalTopicCount(), 0);
    // Together with the 0.1 s above this is 0.45 s after the first tap, far enough away to count
    // as a tap of its own.
    RunSeconds(0.35);
    ASSERT_TRUE(Tap(first)); // the same card again, on purpose: wrong
    ASSERT_EQ(data->GetTotalTopicCount(), 1);
    EXPECT_FALSE(data->ans_level.front().answerElementList.front().isAnsCorrect);
    EXPECT_EQ(game.ConsecutiveCorrect, 0);
}

TEST_F(CardOrderGame, TheHintMarksTheButtonOfTheNextCard) {
    data->SetGamePromptTime(2);
    auto& game = Play(*data);
    // Play has used up 0.05 s of the answering time, so the hint time of two seconds is over by
    // 0.1 s here.
    RunSeconds(2.05);
    auto* hint = View().currentPrompt();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_EQ(
        hint,
        View().go_prompt[static_cast<std::size_t>(game.currentTopicData()->ButtonIndexOf(CardAt(game, 0)))]);
    ASSERT_TRUE(Tap(ButtonOf(game, CardAt(game, 0))));
    // Either the mark is hidden or the view has moved on to another one; both mean that the hint
    // for the tapped card is over.
    EXPECT_FALSE(hint->activeSelf() && hint == View().currentPrompt());
}

TEST_F(CardOrderGame, FromEitherGuideToTheResultAndTheDemoRestartsClean) {
    const struct {
        GameDataScriptableObject* gameData;
        const char* guide;
    } cases[] = {{data.get(), Bm11Scenes::kGuideScene}, {data14.get(), Games::BM14::Bm14Scenes::kGuideScene}};
    for (const auto& c : cases) {
        LoadSingle(c.guide);
        RunFrames(1);
        CardOrderDemo* demo = nullptr;
        // The two guides have different manager types but hold the same kind of demo. Only the
        // loaded one is found, so one of the two lookups sets the pointer.
        if (auto* guide = engine::SceneManager::FindObjectOfType<Bm11GuideManager>()) demo = &guide->demo;
        if (auto* guide = engine::SceneManager::FindObjectOfType<Games::BM14::Bm14GuideManager>())
            demo = &guide->demo;
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(Tap("btn_introduction"));
        // Into the answering: two ticks and a hint mark are up.
        RunSeconds(2 + 3 + 2 + 1 + 2 + 1 + 0.1);
        int marks = 0;
        for (auto* tick : demo->go_correctPrompt)
            marks += tick->activeSelf();
        EXPECT_EQ(marks, 2);
        // Leaves the demo half way and opens it again at once, so that a tick or hint mark kept
        // from the first run would show.
        ASSERT_TRUE(Tap("btn_introductionReturn"));
        ASSERT_TRUE(Tap("btn_introduction"));
        for (auto* tick : demo->go_correctPrompt)
            EXPECT_FALSE(tick->activeSelf());
        for (auto* prompt : demo->go_prompt)
            EXPECT_FALSE(prompt->activeSelf());
        EXPECT_FALSE(demo->go_allCorrect->activeSelf());
        EXPECT_TRUE(demo->isRunning());
        ASSERT_TRUE(Tap("btn_introductionReturn"));
        ASSERT_TRUE(Tap("btn_start"));
        ASSERT_TRUE(WaitForScene(c.gameData->trainingType));
        RunSeconds(Bm11GameRuleManager::kMemoriseSeconds + 0.1);
        auto& game = *engine::SceneManager::FindObjectOfType<Bm11GameRuleManager>();
        // Saves a picture only when the folder is set. One right tap comes first, so the picture
        // shows a row partly answered.
        if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR")) {
            ASSERT_TRUE(Tap(ButtonOf(game, CardAt(game, 0))));
            engine::render::Screenshot::Save(
                Draw(), std::filesystem::path(shots) / (c.gameData->trainingType + ".png"), 1024, 768);
        }
        // A whole session length on top of the memorising time already run, which takes the clock
        // beyond the time-out.
        RunSeconds(c.gameData->timeLevel * 60.0);
        ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
        RunFrames(3);
        // Compares pointers: the result scene must receive the very object the game recorded into,
        // not the other deck's.
        EXPECT_EQ(ResultProbe()->GameData(), c.gameData);
    }
}

} // namespace
