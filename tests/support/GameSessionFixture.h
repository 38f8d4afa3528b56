#pragma once

#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace support {

class TrainingResultProbe;

// A headless engine with what a game session needs around it: a "Root" stand-in, the result scene
// stand-in "TrainingResult", a settings asset for the game under test and, when installed, the
// configuration holder with game lists. Helpers load scenes, tap objects and read the log.
class GameSessionFixture : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh asset for tag: guide tag + "_guide", comment "TrainingResult", 1 minute, levels 1-10.
    static std::unique_ptr<GameDataScriptableObject> MakeGameData(const std::string& tag);
    // The configuration holder, its game-list group holding one list per vector of elements.
    void InstallConfiguration(const std::vector<std::vector<GameListElement>>& lists);
    // A "Coach" scene with a coach runner, so coach mode is on.
    void EnterCoachMode();

    // Registers a game's scene and guide scene, each built with the asset `data` holds when it loads.
    template <class Scenes>
    static void RegisterScenesOf(const std::unique_ptr<GameDataScriptableObject>& data) {
        engine::SceneRegistry::Register(
            Scenes::kGameScene, [&data](engine::Scene& scene) { Scenes::BuildGame(scene, data.get()); });
        engine::SceneRegistry::Register(
            Scenes::kGuideScene, [&data](engine::Scene& scene) { Scenes::BuildGuide(scene, data.get()); });
    }

    // Loads the game scene over the others at the given starting level and returns its rule manager.
    template <class Manager>
    Manager& LoadGameAtLevel(GameDataScriptableObject& gameData, const std::string& scene, int level) {
        gameData.difficultyLevel = gameData.defaulDifficulty = level;
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
        RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<Manager>();
    }

    void LoadSingle(const std::string& scene);
    // Runs frames until the scene is loaded (10 s at most).
    bool WaitForScene(const std::string& scene, double seconds = 10);
    [[nodiscard]] static bool IsLoaded(const std::string& scene);
    // A tap through the event system on the object at PATH ("Scene:/A/B" or a name).
    bool Tap(const std::string& path);
    static bool Tap(engine::Component& target);
    [[nodiscard]] static engine::GameObject* Find(const std::string& path);
    [[nodiscard]] static std::string TextOf(const std::string& path);
    [[nodiscard]] static TrainingResultProbe* ResultProbe();
    // The difficulty of each answer level of the session, in order.
    [[nodiscard]] static std::vector<int> DifficultiesOf(const GameDataScriptableObject& gameData);

    LogCapture log;

private:
    std::vector<std::unique_ptr<GameListConfigureScriptableObject>> lists_;
    std::unique_ptr<GameListConfigureGroupScriptableObject> group_;
};

} // namespace support
