/*
 * Prepares the global state that the result scenes read and undoes it after each test. SetUp
 * points paths, preferences, reachability and localization at test values, loads the assets and
 * then registers scenes built on them. The helpers fill a game asset, the norm cache or the CSV
 * report through that same asset set, so they need SetUp to have run. TextAt and TapAt reach the
 * loaded scenes by path.
 */
#include "support/ResultSceneFixture.h"

#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/SystemUtility.h"
#include "screens/results/ResultScenes.h"
#include "services/backend/BackendRequest.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace support {

void ResultSceneFixture::SetUp() {
    UiFixture::SetUp();
    engine::Paths::SetDataFolder(folder.Path());
    engine::StoredPreferences::Open(folder / "prefs.json");
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
    assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");

    // The guest player gets a member id and a birthday before being made current, since the norm
    // and report helpers work through the configuration that holds this player.
    Player player = PlayerConfigureScriptableObject::GuestPlayer();
    player.member_id = "47";
    player.birthday = kBirthday;
    configure().SetCurrentPlayer(player);

    RegisterCoreServiceScenes(*assets);
    RegisterResultScenes(*assets);
    for (const char* name : {"Home", "bm05", "bm05_guide", "Root"})
        engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
    // The callbacks capture this fixture, so their tokens are kept and TearDown removes them
    // before the fixture goes.
    loadedToken_ = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene& scene) { operations.push_back("load " + scene.name()); });
    unloadedToken_ = engine::SceneManager::sceneUnloaded().Add(
        [this](const std::string& name) { operations.push_back("unload " + name); });
}

// The listeners go first, so an unload during the base teardown adds nothing to operations. The
// assets outlive the base teardown because the registered scenes were given a reference to them.
void ResultSceneFixture::TearDown() {
    engine::SceneManager::sceneLoaded().Remove(loadedToken_);
    engine::SceneManager::sceneUnloaded().Remove(unloadedToken_);
    UiFixture::TearDown();
    assets.reset();
    engine::net::Reachability::SetOverride(std::nullopt);
    engine::StoredPreferences::Close();
    engine::Localization::Reset();
    engine::Paths::Reset();
}

// Right answers come first: 2 right and 1 wrong give elements 1 and 2 with 10 points each and
// element 3 with 0, each taking 1.5 seconds. The returned reference is the shared asset itself, so
// a later call works on the same object.
GameDataScriptableObject& ResultSceneFixture::Bm05Session(int right, int wrong, int minutes) {
    auto& game = *assets->FindGameData("bm05");
    // Initialized before the fields are filled, so nothing it resets can undo the values set
    // below.
    game.InitializeGameTrainingData();
    game.timeLevel = minutes;
    AnswerLevel level;
    level.difficulty = 1;
    for (int i = 0; i < right + wrong; ++i)
        level.answerElementList.push_back({i + 1, i < right, 1.5f, i < right ? 10 : 0});
    game.ans_level.push_back(level);
    return game;
}

void ResultSceneFixture::StoreNorm(const std::string& tag,
                                   const std::vector<std::pair<std::string, std::string>>& rows) const {
    TrainingNormJsonObject norm;
    norm.code = "200";
    for (const auto& [age, average] : rows) {
        TrainingNormJsonObjectElement row;
        row.age = age;
        row.avg_score = average;
        norm.data.push_back(row);
    }
    Common::BackendRequest::WriteCache(configure(), {SystemUtility::TRAINING_NORM_JSONFilePath(), tag},
                                       engine::json::ToJsonText(norm));
}

// Each pass feeds the report so far back into Rebuild, so the order of the sessions matters; an
// empty list writes an empty report.
void ResultSceneFixture::StoreReport(const std::vector<GamePlayedDataJsonObject>& sessions) const {
    std::string report;
    for (const auto& session : sessions)
        report = CsvTrainingReport::Rebuild(report, *configure().CurrentPlayer(), session);
    FileStorageManager().WriteObjectAsCSVFile(configure(), report);
}

// Sessions made here share one training date; a test that depends on different dates must set them
// on the returned value.
GamePlayedDataJsonObject ResultSceneFixture::Session(const std::string& tag,
                                                     SystemUtility::TrainingAbilityType ability, int fraction,
                                                     int maximum) {
    GamePlayedDataJsonObject session;
    session.training_type = tag;
    session.training_ability_type = ability;
    session.fraction = fraction;
    session.maximum_score = maximum;
    session.training_date = "2026-03-14 09:00:00";
    return session;
}

// A missing object and an object without a Text component both give "<missing>", which keeps them
// apart from a text that is empty.
std::string ResultSceneFixture::TextAt(const std::string& path) {
    auto* object = engine::SceneManager::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<missing>";
}

bool ResultSceneFixture::TapAt(const std::string& path) {
    auto* object = engine::SceneManager::Find(path);
    return object && engine::ui::EventSystem::Tap(*object).pressed;
}

} // namespace support
