#pragma once

#include "framework/games/GameRuleManager.h"
#include "framework/games/IGameSystemUIHandler.h"
#include "framework/games/LevelUpCounter.h"
#include "framework/games/SystemBarStyle.h"

#include <functional>
#include <string>

class GameDataScriptableObject;

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace Games::Common::System {
class GameSystemUIHandler;
}

namespace support {

// A minimal game on the framework: a topic is answered right or wrong by a call, every third right
// answer raises the level. It shows what the framework gives every game.
class TestRuleManager : public Games::Common::GameRuleManager {
public:
    bool levels = true;
    bool startAtCreation = true;
    bool lockTopics = false;
    // The game's own test that its topic is open, made before the shared guard.
    bool topicOpen = true;
    int timeOuts = 0;
    static constexpr const char* kNotOpenMessage = "題目還沒開始";

    void StopGame() override;
    // One answer through the framework's guard; false when it was refused.
    bool Answer(bool right);
    // A new topic: open for an answer, timed from now.
    void NextTopic();

    using GameRuleManager::CanLowerLevel;
    using GameRuleManager::CanRaiseLevel;
    using GameRuleManager::LowerLevel;
    using GameRuleManager::OnFontPageButtonClicked;
    using GameRuleManager::RaiseLevel;

protected:
    void OnCreate() override;

private:
    Games::Common::LevelUpCounter levelUp_{3, false};
};

struct TestGameOptions {
    GameDataScriptableObject* builtIn = nullptr;
    bool withSystemBar = true;
    bool levels = true;
    bool startAtCreation = true;
    bool lockTopics = false;
    Games::Common::System::SystemBarStyle style;
    // A game's own bar on the bar object; without it the family's model with `style`.
    std::function<Games::Common::System::GameSystemUIHandler&(engine::GameObject&)> makeBar;
};

// A game scene in the shared frame: the bar, and the test rule manager on "TestRuleManager".
void BuildTestGame(engine::Scene& scene, const TestGameOptions& options);
// A slider guide ("GuideManager") or a star guide with 10 stars a row.
void BuildTestSliderGuide(engine::Scene& scene, GameDataScriptableObject* builtIn);
void BuildTestStarGuide(engine::Scene& scene, GameDataScriptableObject* builtIn,
                        bool startFromDefaults = false);

TestRuleManager* FindTestRuleManager();

} // namespace support
