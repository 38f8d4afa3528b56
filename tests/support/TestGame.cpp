/*
 * Supplies a small rule manager and the builders that place it, or one of the guide managers, in a
 * scene. BuildTestGame makes the frame, attaches the bar if wanted, connects the manager and
 * copies the options onto it. From then on a test drives the game through Answer and NextTopic.
 */
#include "support/TestGame.h"

#include "framework/games/GameSceneFrame.h"
#include "framework/games/GameSystemUIHandler.h"
#include "framework/games/GuideSceneLayout.h"
#include "framework/games/SliderGuideManager.h"
#include "framework/games/StarBoardGuideManager.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace support {

// Reads levels and startAtCreation, so both need their values before this runs. The game starts
// last, once the session is open and the front page hooked.
void TestRuleManager::OnCreate() {
    if (levels)
        OpenLevelSession();
    else
        OpenFixedLevelSession();
    HookFrontPage();
    ResetTimestamp();
    if (startAtCreation) StartGame();
}

void TestRuleManager::StopGame() {
    ++timeOuts;
    GameRuleManager::StopGame();
}

// A refused answer returns before anything is scored or counted. An accepted one scores
// answer_score when right and 0 when wrong, and then goes to the level counter.
bool TestRuleManager::Answer(bool right) {
    if (!AcceptAnswer(topicOpen, kNotOpenMessage)) return false;
    FreshPlayerScoreData(right, right ? gameData->answer_score : 0);
    if (levelUp_.Count(right, CanRaiseLevel())) RaiseLevel();
    // With lockTopics the topic stays marked as answered until NextTopic clears the mark.
    if (lockTopics) SetAnswered(true);
    return true;
}

void TestRuleManager::NextTopic() {
    SetAnswered(false);
    ResetTimestamp();
}

void BuildTestGame(engine::Scene& scene, const TestGameOptions& options) {
    auto frame = Games::Common::GameSceneFrame::Build(scene);
    if (options.withSystemBar) {
        // A bar from makeBar takes precedence and options.style is then not applied. Without a
        // system bar the manager is still connected to the frame.
        if (options.makeBar) {
            frame.AttachSystemBar(options.makeBar(*frame.systemBar));
        } else {
            auto& bar = frame.systemBar->AddComponent<Games::Common::System::GameSystemUIHandler>();
            bar.style = options.style;
            frame.AttachSystemBar(bar);
        }
    }
    auto& manager = Games::Common::GameSceneFrame::MakeRuleManagerObject(scene, "TestRuleManager")
                        .AddComponent<TestRuleManager>();
    frame.Connect(manager);
    manager.gameData = options.builtIn;
    manager.levels = options.levels;
    manager.startAtCreation = options.startAtCreation;
    manager.lockTopics = options.lockTopics;
}

void BuildTestSliderGuide(engine::Scene& scene, GameDataScriptableObject* builtIn) {
    auto layout = Games::Common::GuideSceneLayout::BuildWithSliders(scene, {"bm99"});
    auto& manager = Games::Common::GuideSceneLayout::MakeManagerObject(scene, "GuideManager")
                        .AddComponent<Games::Common::SliderGuideManager>();
    manager.gameData = builtIn;
    layout.Assign(manager);
}

// The two tens fix the size of the star board, and startFromDefaults is passed on to the manager
// before the layout is assigned to it.
void BuildTestStarGuide(engine::Scene& scene, GameDataScriptableObject* builtIn, bool startFromDefaults) {
    auto layout = Games::Common::GuideSceneLayout::BuildWithStars(scene, {"bm99"}, 10, 10);
    auto& manager = Games::Common::GuideSceneLayout::MakeManagerObject(scene, "GuideManager")
                        .AddComponent<Games::Common::StarBoardGuideManager>();
    manager.gameData = builtIn;
    manager.startFromDefaults = startFromDefaults;
    layout.Assign(manager);
}

TestRuleManager* FindTestRuleManager() {
    return engine::SceneManager::FindObjectOfType<TestRuleManager>();
}

} // namespace support
