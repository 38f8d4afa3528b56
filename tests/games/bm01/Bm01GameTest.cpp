/*
 * The game is played through its real scenes: taps go to the bottle buttons, frames advance the
 * engine clock, and the results are read back from the rule manager, the drops and the shared game
 * data. The drops decide which bottle is right, so tests ask for the current target before each
 * tap instead of relying on fixed positions. A right tap is recorded, scores and moves the drops
 * down; a wrong one leaves the record and the target alone. Some tests call CheckAnswer directly
 * to get past the buttons and reach the rule manager's own checks.
 */
#include "games/bm01/Bm01GameRuleManager.h"
#include "games/bm01/Bm01GuideIntroAnimationHandler.h"
#include "games/bm01/Bm01Scenes.h"
#include "games/bm01/BottleHandler.h"
#include "games/bm01/JuiceDropHandler.h"

#include "support/GameSessionFixture.h"
#include "support/TrainingResultProbe.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

using namespace Games::BM01;

class Bm01Game : public support::GameSessionFixture {
protected:
    void SetUp() override {
        GameSessionFixture::SetUp();
        // Echoing is switched off for the test and back on in TearDown, since the setting is
        // static and would otherwise carry over into later tests.
        engine::Log::SetEchoToStderr(false);
        data = MakeGameData("bm01");
        data->minDifficulty = 1;
        data->maxDifficulty = 10;
        // A prompt time of 0 turns the hint off, so hands do not appear unless a test sets a delay
        // before loading the game.
        data->SetGamePromptTime(0);
        RegisterScenesOf<Bm01Scenes>(data);
    }
    void TearDown() override {
        // The base fixture is torn down first, while data still exists; as a member, data is
        // released later, with the fixture itself.
        GameSessionFixture::TearDown();
        engine::Log::SetEchoToStderr(true);
    }
    Bm01GameRuleManager& Play() {
        // The scene builds its objects on load, so anything that shapes it, such as the prompt
        // time or a replaced scene builder, has to be set before this call.
        engine::SceneManager::LoadScene(Bm01Scenes::kGameScene, engine::LoadSceneMode::Additive);
        RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<Bm01GameRuleManager>();
    }
    static JuiceDropHandler& Drops() { return *engine::SceneManager::FindObjectOfType<JuiceDropHandler>(); }
    static BottleHandler& Bottles() { return *engine::SceneManager::FindObjectOfType<BottleHandler>(); }
    static engine::ui::Button& BottleButton(JuicePosition position) {
        auto& bottles = Bottles();
        switch (position) {
        case JuicePosition::Middle:
            return *bottles.bottle_middle;
        case JuicePosition::Right:
            return *bottles.bottle_right;
        case JuicePosition::Left:
            // Left leaves the switch and shares the return below, which also gives the function a
            // result on every path.
            break;
        }
        return *bottles.bottle_left;
    }
    static JuicePosition Other(JuicePosition position) {
        // The next column, wrapping round: Left gives Middle, Middle gives Right, and Right gives
        // (2 + 1) % 3 = 0, which is Left. With three columns the result differs from the argument.
        return ToJuicePosition((ColumnOf(position) + 1) % kJuicePositionCount);
    }
    static engine::GameObject* Hand(JuicePosition position) {
        auto& bottles = Bottles();
        return position == JuicePosition::Left     ? bottles.Anim_promptHand_left
               : position == JuicePosition::Middle ? bottles.Anim_promptHand_middle
                                                   : bottles.Anim_promptHand_right;
    }
    static int ShownHands() {
        int shown = 0;
        for (auto position : {JuicePosition::Left, JuicePosition::Middle, JuicePosition::Right})
            shown += Hand(position)->activeSelf();
        return shown;
    }
    int Recorded() const { return data->GetTotalTopicCount(); }
    std::unique_ptr<GameDataScriptableObject> data;
};

TEST_F(Bm01Game, FromTheGuideRightTapsMoveTheDropsAndTheSessionEndsOnTheResultScene) {
    LoadSingle(Bm01Scenes::kGuideScene);
    RunFrames(1);
    ASSERT_TRUE(Tap("btn_introduction"));
    auto* demo = engine::SceneManager::FindObjectOfType<Bm01GuideIntroAnimationHandler>();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->isPlaying());
    ASSERT_TRUE(Tap("btn_introductionReturn"));
    EXPECT_FALSE(demo->isPlaying());
    // Starting the game unloads the guide scene, so demo must not be used after this tap.
    ASSERT_TRUE(Tap("btn_start"));
    ASSERT_TRUE(WaitForScene(Bm01Scenes::kGameScene));
    RunFrames(2);
    EXPECT_FALSE(IsLoaded(Bm01Scenes::kGuideScene));
    auto& game = *engine::SceneManager::FindObjectOfType<Bm01GameRuleManager>();

    int right = 0;
    for (int tap = 0; tap < 8; ++tap) {
        const auto target = Drops().target();
        const auto before = std::array{Drops().currentFirstRowPosition(), Drops().currentSecondRowPosition(),
                                       Drops().currentThirdRowPosition()};
        // Taps 2 and 5 of the eight are wrong, which leaves six right ones: 60 points in total and
        // 36 units spread over the three bottles.
        const bool wrong = tap % 3 == 2;
        ASSERT_TRUE(Tap(BottleButton(wrong ? Other(target) : target)));
        if (wrong) {
            EXPECT_EQ(Drops().target(), target);
            continue;
        }
        ++right;
        // Each row takes over the column of the row above it, and the third row's old column
        // becomes the new target.
        EXPECT_EQ(Drops().currentSecondRowPosition(), before[0]);
        EXPECT_EQ(Drops().currentThirdRowPosition(), before[1]);
        EXPECT_EQ(ColumnOf(Drops().target()), before[2]);
        RunSeconds(0.3);
    }
    // Equal to the right taps alone, which shows that the two wrong ones were not recorded.
    EXPECT_EQ(Recorded(), right);
    EXPECT_EQ(game.fraction(), right * 10);
    EXPECT_EQ(game.fraction_left() + game.fraction_middle() + game.fraction_right(), right * 6);
    // A picture is saved when the variable is set; no check depends on it.
    if (const char* shots = std::getenv("PELLORA_SCREENSHOT_DIR"))
        engine::render::Screenshot::Save(Draw(), std::filesystem::path(shots) / "bm01_topic.png", 1024, 768);

    // The taps used up less than two seconds, so a further 60 is sure to pass the end of the
    // one-minute game.
    RunSeconds(60);
    ASSERT_TRUE(WaitForScene(support::TrainingResultProbe::kSceneName));
    RunFrames(3);
    EXPECT_FALSE(IsLoaded(Bm01Scenes::kGameScene));
    // The result scene must receive the very same data object, not a copy, hence the comparison of
    // addresses.
    EXPECT_EQ(ResultProbe()->GameData(), data.get());
    ASSERT_EQ(data->ans_level.size(), 1u);
    EXPECT_EQ(data->ans_level[0].difficulty, 10);
    for (const auto& answer : data->ans_level[0].answerElementList)
        EXPECT_TRUE(answer.isAnsCorrect);
}

TEST_F(Bm01Game, TwoQuickTapsOnTheSameBottleAreJudgedAgainstTheNewLowestDrop) {
    auto& game = Play();
    // Find a moment where the next target differs from the current one.
    for (int guard = 0; guard < 50 && Drops().target() == ToJuicePosition(Drops().currentThirdRowPosition());
         ++guard)
        ASSERT_TRUE(Tap(BottleButton(Drops().target())));
    const int answers = Recorded();
    const auto target = Drops().target();
    ASSERT_TRUE(Tap(BottleButton(target)));
    // No frame runs between the two taps. The first makes the third row's column the target, which
    // is known to differ, so the second tap is wrong and adds nothing.
    ASSERT_TRUE(Tap(BottleButton(target)));
    EXPECT_EQ(Recorded(), answers + 1);
    EXPECT_EQ(game.fraction(), (answers + 1) * 10);
}

TEST_F(Bm01Game, TapsAreIgnoredWhilePausedAndAfterTheTimeOut) {
    // The result scene is swapped for an empty one because the test goes on using the game's
    // objects after the time out.
    engine::SceneRegistry::Replace(support::TrainingResultProbe::kSceneName, [](engine::Scene&) {});
    auto& game = Play();
    ASSERT_TRUE(Tap("btn_pause"));
    game.CheckAnswer(Drops().target());
    EXPECT_EQ(Recorded(), 0);
    ASSERT_TRUE(Tap("btn_continue"));
    // A whole minute, as in every game.
    RunSeconds(59.8);
    EXPECT_TRUE(BottleButton(JuicePosition::Left).interactable());
    RunSeconds(0.4);
    EXPECT_FALSE(BottleButton(JuicePosition::Left).interactable());
    // The buttons no longer react, so the rule manager is called directly to show that it refuses
    // late answers by itself.
    game.CheckAnswer(Drops().target());
    EXPECT_EQ(Recorded(), 0);
    EXPECT_EQ(game.fraction(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "時間已經不足"));
}

TEST_F(Bm01Game, TheJuiceOfABottleRisesAtEveryFifthRightAnswerIntoIt) {
    auto& game = Play();
    auto& bottles = Bottles();
    const float start = bottles.TR_bottleJuice_left->anchoredPosition().y;
    EXPECT_FLOAT_EQ(start, bottles.Juice_LV1_Position.y);
    int intoLeft = 0;
    // Targets are random, so the loop runs until five of them were Left; answers into other
    // bottles are right too but do not count here.
    while (intoLeft < 5) {
        const auto target = Drops().target();
        const bool left = target == JuicePosition::Left;
        game.CheckAnswer(target);
        if (!left) continue;
        ++intoLeft;
        // The height is read straight after the answer with no frame in between, so the level has
        // to change at once. Answers 1 to 4 stay at the first level and the fifth moves to the
        // second.
        const float y = bottles.TR_bottleJuice_left->anchoredPosition().y;
        EXPECT_FLOAT_EQ(y, intoLeft < 5 ? bottles.Juice_LV1_Position.y : bottles.Juice_LV2_Position.y)
            << intoLeft;
    }
    EXPECT_EQ(game.fraction_left(), 30);
}

// With a delay of 3, a wrong tap at 1 second still lets the hand appear at 3, where a restart
// would put it off to 4. A right tap at 2 seconds does restart the count, so the hand is due at 5
// and is checked at 4.9 and 5.1.
TEST_F(Bm01Game, TheHintShowsTheDelayAfterEachNewTargetAndAWrongTapDoesNotRestartIt) {
    const struct {
        const char* name;
        float delay;
        bool wrongTapAtOneSecond, rightTapAtTwoSeconds;
        double checkAt;
        int hands;
    } cases[] = {{"before the delay", 3, false, false, 2.9, 0},
                 {"after the delay", 3, false, false, 3.1, 1},
                 {"a wrong tap keeps the count", 3, true, false, 3.1, 1},
                 {"a right tap restarts it", 3, false, true, 4.9, 0},
                 {"restarted then shown", 3, false, true, 5.1, 1},
                 {"no hint", 0, false, false, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetGamePromptTime(c.delay);
        auto& game = Play();
        const double start = engine::Time::time();
        const auto until = [&](double at) { RunUntil([&] { return engine::Time::time() - start >= at; }); };
        if (c.wrongTapAtOneSecond) {
            until(1);
            game.CheckAnswer(Other(Drops().target()));
        }
        if (c.rightTapAtTwoSeconds) {
            until(2);
            game.CheckAnswer(Drops().target());
        }
        until(c.checkAt);
        EXPECT_EQ(ShownHands(), c.hands);
        // Together with the count of one, this shows that the visible hand is the one at the
        // current target.
        if (c.hands) {
            EXPECT_TRUE(Hand(Drops().target())->activeSelf());
        }
        // Without unloading, the next case would add a second copy of the scene and the lookups
        // could find the old objects. The two frames give the asynchronous unload time to finish.
        engine::SceneManager::UnloadSceneAsync(Bm01Scenes::kGameScene);
        RunFrames(2);
    }
}

TEST_F(Bm01Game, ARightTapSoundsAndAWrongTapDoesNot) {
    const auto correct = engine::AudioClip::FromTone("Correct", {880, 0.3f});
    Games::Common::AnswerSounds sounds;
    sounds.correct = &correct;
    // The builder must be replaced before Play loads the scene. It captures the sounds by
    // reference, so they have to stay alive until the scene is built.
    engine::SceneRegistry::Replace(Bm01Scenes::kGameScene, [this, &sounds](engine::Scene& scene) {
        Bm01Scenes::BuildGame(scene, data.get(), sounds);
    });
    auto& game = Play();
    ASSERT_NE(game.audioSourceEffect, nullptr);
    // The wrong tap comes first because a sound started by a right tap could still be playing when
    // the silence is checked.
    ASSERT_TRUE(Tap(BottleButton(Other(Drops().target()))));
    EXPECT_FALSE(game.audioSourceEffect->isPlaying());
    ASSERT_TRUE(Tap(BottleButton(Drops().target())));
    EXPECT_TRUE(game.audioSourceEffect->isPlaying());
}

} // namespace
