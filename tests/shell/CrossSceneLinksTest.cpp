/*
 * Checks that both forms of the home screen cope when the scene holding their drawer is unloaded
 * behind their back. For each row of a table the test restarts, picks the form through a setting,
 * loads MainMenu and waits until its link into the drawer scene is set. It then unloads that
 * scene, expects the link to read as null, and taps the control that uses it.
 */
#include "screens/shell/home/MainMenuHandler.h"
#include "screens/shell/home/MainMenuScenes.h"
#include "screens/shell/home/V1/MainMenuHandler.h"

#include "app/AssetDatabase.h"
#include "services/scenes/CoreServiceScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/i18n/Localization.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/EventSystem.h"

#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using engine::SceneManager;

// Each screen that keeps a link into another scene, the scene it links to, the control that uses the
// link, and whether the link still reads set.
struct CrossSceneLink {
    const char* name;
    // Stored under the setting home.form before loading: an empty string gives the V2 handler and
    // legacy gives the V1 handler.
    const char* homeForm;
    const char* linkedScene;
    const char* control;
    // Looks the screen up anew at every call, so it holds no pointer from one restart to the next.
    std::function<bool()> linked;
};

// Works for both handlers because they share the member name mainMenuDrawer. It is also false when
// there is no home at all, which is why the test checks at the end that MainMenu is still loaded.
template <typename Home> bool HomeHoldsItsDrawer() {
    auto* home = SceneManager::FindObjectOfType<Home>();
    return home && home->mainMenuDrawer;
}

class CrossSceneLinksTest : public support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Set first, so that what is stored afterwards goes to the scratch folder.
        engine::Paths::SetDataFolder(folder.Path());
        engine::StoredPreferences::Open(folder / "prefs.json");
        engine::Localization::LoadFolder(engine::Paths::AssetsFolder() / "localization");
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        RegisterMainMenuScenes(*assets);
        for (const char* name : {"Welcome", "UserList"})
            engine::SceneRegistry::Register(name, [](engine::Scene& scene) { scene.CreateRoot("StandIn"); });
    }

    void TearDown() override {
        UiFixture::TearDown();
        engine::Settings::Reset();
        engine::StoredPreferences::Close();
        engine::Localization::Reset();
        engine::Paths::Reset();
    }

    support::ScratchFolder folder;
    std::unique_ptr<AssetDatabase> assets;
};

TEST_F(CrossSceneLinksTest, ALinkIntoAnUnloadedSceneReadsNullAndItsControlStillAnswers) {
    const CrossSceneLink links[] = {
        {"the home's drawer", "", "MainMenuDrawerGroup", "MainMenu:/Canvas/Button_Drawer",
         HomeHoldsItsDrawer<MainApplication::MainMenu::V2::MainMenuHandler>},
        {"the legacy home's drawer", "legacy", "MainMenuDrawerGroup", "MainMenu:/Canvas/Button_Drawer",
         HomeHoldsItsDrawer<MainApplication::MainMenu::V1::MainMenuHandler>},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        Restart();
        // Must come after the restart and before the load, because the wait below looks for the
        // handler type that belongs to this form.
        engine::Settings::Set("home.form", link.homeForm);
        SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(RunUntil([&] { return link.linked(); }));

        SceneManager::UnloadSceneAsync(link.linkedScene);
        // Unloading takes some frames, so the link is judged once the scene is really gone.
        ASSERT_TRUE(RunUntil([&] { return !SceneManager::IsLoaded(link.linkedScene); }));
        EXPECT_FALSE(link.linked());

        auto* control = SceneManager::Find(link.control);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(engine::ui::EventSystem::Tap(*control).pressed);
        // Gives whatever the tap started time to run, so that trouble with the missing drawer
        // would show up here.
        RunFrames(10);
        EXPECT_TRUE(SceneManager::IsLoaded("MainMenu"));
    }
}

} // namespace
