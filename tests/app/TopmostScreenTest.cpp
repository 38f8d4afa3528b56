#include "app/SceneCatalog.h"

#include "app/AssetDatabase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/net/Reachability.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"

#include "support/ShippedAppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::SceneManager;

// The scenes of the home as a guest sees it; anything opened over them must keep every tap to itself.
const std::set<std::string> kHomeScenes = {"Root", "MainMenu", "MainMenuDrawerGroup"};
// Scenes that show no screen of their own until asked: the coach runner (its screens are scenes of their
// own, in the table) and the content download prompt, which stays hidden while nothing is to download.
const std::set<std::string> kNoScreenOfTheirOwn = {"Coach", "AssetDownloadingScene"};

// Every scene the app registers (each game, each guide, the result, coach, player, settings and dialog
// screens) opened over the home: a grid of taps over the whole canvas reaches nothing of the home, and
// a tap where the screen shows nothing to press opens nothing.
class TopmostScreenTest : public support::ShippedAppFixture {
protected:
    void StartAsGuest() {
        ShippedAppFixture::StartAsGuest();
        RunSeconds(1);
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (engine::Scene* scene : SceneManager::loadedScenes())
            names.push_back(scene->name());
        return names;
    }

    static std::vector<std::string> ScenesOverTheHome() {
        std::vector<std::string> names;
        for (const std::string& name : engine::SceneRegistry::Names())
            if (!kHomeScenes.contains(name) && !kNoScreenOfTheirOwn.contains(name)) names.push_back(name);
        return names;
    }

    static void CloseAllButTheHome() {
        for (engine::Scene* scene : SceneManager::loadedScenes())
            if (!kHomeScenes.contains(scene->name()) && scene != SceneManager::persistentScene())
                SceneManager::UnloadSceneAsync(*scene);
    }

    // The taps of a grid over the screen that reached the home, as "x,y -> what".
    static std::vector<std::string> TapsReachingTheHome() {
        constexpr int kColumns = 9, kRows = 7;
        std::vector<std::string> reached;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const float x = (column + 0.5f) * engine::render::kScreenWidth / kColumns;
                const float y = (row + 0.5f) * engine::render::kScreenHeight / kRows;
                engine::GameObject* hit = engine::ui::EventSystem::Raycast({x, y});
                const std::string hitScene = hit && hit->scene() ? hit->scene()->name() : "";
                if (!hit || kHomeScenes.contains(hitScene))
                    reached.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + " -> " +
                                      (hit ? hitScene + ":/" + hit->path() : "nothing"));
            }
        }
        return reached;
    }

    // Taps every grid point where the topmost screen has nothing to press; none may open a scene.
    std::vector<std::string> EmptyTapsThatOpenedAScene() {
        std::vector<std::string> opened;
        for (float x = 100; x < engine::render::kScreenWidth; x += 230) {
            for (float y = 100; y < engine::render::kScreenHeight; y += 230) {
                if (engine::ui::EventSystem::Probe({x, y}).receiver) continue;
                const auto before = LoadedNames();
                engine::ui::EventSystem::Click(x, y);
                RunFrames(20);
                for (const std::string& name : LoadedNames())
                    if (std::find(before.begin(), before.end(), name) == before.end())
                        opened.push_back(name + " at " + std::to_string(int(x)) + "," +
                                         std::to_string(int(y)));
            }
        }
        return opened;
    }
};

TEST_F(TopmostScreenTest, AScreenOverTheHomeKeepsEveryTapOnItToItself) {
    StartAsGuest();
    for (const std::string& name : ScenesOverTheHome()) {
        SCOPED_TRACE(name);
        auto load = SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return load->isDone(); }, 10));
        RunSeconds(2);
        ASSERT_TRUE(SceneManager::IsLoaded("MainMenu")) << "the home closed under " << name;
        const auto reached = TapsReachingTheHome();
        EXPECT_TRUE(reached.empty()) << reached.size() << " taps reached the home, first " << reached.front();
        const auto opened = EmptyTapsThatOpenedAScene();
        EXPECT_TRUE(opened.empty()) << "an empty tap opened " << opened.front();
        CloseAllButTheHome();
        RunSeconds(1);
    }
}

} // namespace
