#include "app/SceneCatalog.h"

#include "app/AssetDatabase.h"
#include "core/CompleteDateJsonObject.h"
#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/GamePlayedDataJsonObject.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/DateFormat.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/render/RenderService.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ReadabilityAudit.h"

#include "support/ShippedAppFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;

// Every scene the app registers, loaded on its own over the running app the way a script's `load`
// does, in each language, for a new guest and for a player with a long history; what each shows after a
// few seconds must be readable and easy to tap (see ReadabilityAudit for the floors).
class ReadableScreens : public support::ShippedAppFixture {
protected:
    void SetUp() override {
        ShippedAppFixture::SetUp();
        scenes = engine::SceneRegistry::Names();
    }

    PlayerConfigureScriptableObject& configure() const { return assets->PlayerConfigure(); }

    void StartAsGuest(const std::string& locale) {
        engine::Localization::SetLocale(locale);
        ShippedAppFixture::StartAsGuest();
    }

    // A player of 76 with two sessions of every game, this week's days partly done and half of today's
    // minutes played.
    void GiveLongHistory() {
        Player player = PlayerConfigureScriptableObject::GuestPlayer();
        player.member_id = "9001";
        player.name = SystemUtility::QuelmarEncode("Margarete Oberhausen-Lindqvist");
        player.birthday = "1950-03-01";
        configure().SetCurrentPlayer(player);
        std::string report;
        int round = 0;
        for (const auto& game : assets->gameDataAssets()) {
            for (int i = 0; i < 2; ++i) {
                GamePlayedDataJsonObject session;
                session.training_type = game->trainingType;
                session.training_ability_type = game->TrainingAbilityType;
                session.fraction = 40 + 7 * (round++ % 9);
                session.maximum_score = 100;
                session.total_number = 20;
                session.answer_number = 15;
                session.training_date = "2026-03-1" + std::to_string(i + 3) + " 09:00:00";
                report = CsvTrainingReport::Rebuild(report, player, session);
            }
        }
        FileStorageManager().WriteObjectAsCSVFile(configure(), report);
        configure().SetDailyGoalMinutes(30);
        configure().SetDailyRemainingMinutes(12);
    }

    // Loads each registered scene on its own and audits what the frame shows; then once more without
    // the scenes it opened over itself (a welcome screen over the home, a dialog over a screen).
    std::vector<std::string> AuditEveryScene(const std::string& label) {
        std::vector<std::string> problems;
        engine::ui::ReadabilityAudit audit(engine::render::RenderService::Text(),
                                           engine::render::RenderService::Sprites());
        auto record = [&](const std::string& name) {
            for (const auto& finding : audit.Run())
                problems.push_back(label + " " + name + ": " + finding.object + ": " + finding.problem);
        };
        for (const std::string& name : scenes) {
            SceneManager::LoadScene(name);
            RunSeconds(3);
            record(name);
            bool unloaded = false;
            for (engine::Scene* scene : SceneManager::loadedScenes()) {
                if (scene->name() == name || scene == SceneManager::persistentScene()) continue;
                SceneManager::UnloadSceneAsync(*scene);
                unloaded = true;
            }
            if (!unloaded) continue;
            RunSeconds(1);
            record(name);
        }
        return problems;
    }

    static std::string Listing(const std::vector<std::string>& problems) {
        std::set<std::string> seen;
        std::ostringstream out;
        for (const auto& p : problems)
            if (seen.insert(p).second) out << p << '\n';
        return out.str();
    }

    std::vector<std::string> scenes;
};

TEST_F(ReadableScreens, EveryScreenIsReadableAndEasyToTapInEveryLanguage) {
    std::vector<std::string> problems;
    for (bool history : {false, true}) {
        for (const std::string locale : {"zh-TW", "ja", "en"}) {
            StartAsGuest(locale);
            if (history) GiveLongHistory();
            auto found = AuditEveryScene(locale + (history ? " history" : " guest"));
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Listing(problems);
}

} // namespace
