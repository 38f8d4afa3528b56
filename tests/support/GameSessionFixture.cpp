#include "support/GameSessionFixture.h"

#include "support/TrainingResultProbe.h"

#include "core/ConfigManager.h"
#include "screens/training/CoachHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace support {

void GameSessionFixture::SetUp() {
    UiFixture::SetUp();
    engine::SceneRegistry::Register("Root", [](engine::Scene& scene) { scene.CreateRoot("RootHandler"); });
    engine::SceneRegistry::Register(TrainingResultProbe::kSceneName, TrainingResultProbe::Build);
}

void GameSessionFixture::TearDown() {
    UiFixture::TearDown();
    // Freed only after the base tear-down has destroyed the engine, because the ConfigManager
    // holds a plain pointer to the group and the group holds plain pointers to the lists.
    lists_.clear();
    group_.reset();
}

// The caller must keep the asset alive while scenes use it, since RegisterScenesOf hands them the
// raw pointer. Tag "abc" gives guide scene "abc_guide".
std::unique_ptr<GameDataScriptableObject> GameSessionFixture::MakeGameData(const std::string& tag) {
    auto data = std::make_unique<GameDataScriptableObject>();
    data->trainingType = tag;
    data->guideSceneName = tag + "_guide";
    data->commentSceneName = TrainingResultProbe::kSceneName;
    data->answer_score = 10;
    data->enableChangeDifficulty = true;
    data->minDifficulty = 1;
    data->maxDifficulty = 10;
    data->defaulDifficulty = 1;
    data->difficultyLevel = 1;
    data->enableChangeTime = true;
    data->minTime = 1;
    data->maxTime = 10;
    data->defaulTime = 1;
    data->timeLevel = 1;
    return data;
}

void GameSessionFixture::InstallConfiguration(const std::vector<std::vector<GameListElement>>& lists) {
    group_ = std::make_unique<GameListConfigureGroupScriptableObject>();
    for (const auto& elements : lists) {
        auto list = std::make_unique<GameListConfigureScriptableObject>();
        list->GameElements = elements;
        // The group borrows the pointer and lists_ takes ownership on the next line; moving a
        // unique_ptr leaves the object's address unchanged, so the borrowed pointer stays valid.
        group_->_GameListConfigures.push_back(list.get());
        lists_.push_back(std::move(list));
    }
    auto& holder = NewScene("Configuration").CreateRoot("ConfigManager").AddComponent<ConfigManager>();
    // Set before the frame below runs, so the group is in place when that frame reaches the
    // ConfigManager.
    holder._GameListConfigGroup = group_.get();
    RunFrames(1);
}

// Call at most once per test: a second call would register the same scene name again, which the
// engine fixture reports as a failure. Loading additively keeps scenes such as "Configuration" in
// place.
void GameSessionFixture::EnterCoachMode() {
    engine::SceneRegistry::Register(Common::CoachHandler::kSceneName, [](engine::Scene& scene) {
        scene.CreateRoot("CoachHandler").AddComponent<Common::CoachHandler>();
    });
    engine::SceneManager::LoadScene(Common::CoachHandler::kSceneName, engine::LoadSceneMode::Additive);
    RunFrames(1);
}

void GameSessionFixture::LoadSingle(const std::string& scene) {
    engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Single);
    RunFrames(1);
}

bool GameSessionFixture::WaitForScene(const std::string& scene, double seconds) {
    return RunUntil([&scene] { return engine::SceneManager::IsLoaded(scene); }, seconds);
}

bool GameSessionFixture::IsLoaded(const std::string& scene) {
    return engine::SceneManager::IsLoaded(scene);
}

// False both when nothing is at the path and when the tap pressed nothing.
bool GameSessionFixture::Tap(const std::string& path) {
    auto* target = Find(path);
    return target && engine::ui::EventSystem::Tap(*target).pressed;
}

bool GameSessionFixture::Tap(engine::Component& target) {
    return engine::ui::EventSystem::Tap(target.gameObject()).pressed;
}

engine::GameObject* GameSessionFixture::Find(const std::string& path) {
    return engine::SceneManager::Find(path);
}

std::string GameSessionFixture::TextOf(const std::string& path) {
    auto* object = Find(path);
    // Searches below the object too, inactive children included, so the path can name a button
    // rather than its label.
    auto* text = object ? object->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    return text ? text->text() : std::string();
}

TrainingResultProbe* GameSessionFixture::ResultProbe() {
    return engine::SceneManager::FindObjectOfType<TrainingResultProbe>();
}

std::vector<int> GameSessionFixture::DifficultiesOf(const GameDataScriptableObject& gameData) {
    std::vector<int> levels;
    for (const auto& level : gameData.ans_level)
        levels.push_back(level.difficulty);
    return levels;
}

} // namespace support
