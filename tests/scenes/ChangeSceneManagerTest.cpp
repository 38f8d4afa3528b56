#include "services/scenes/ChangeSceneManager.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/BackButtonEvent.h"
#include "services/scenes/CoreServiceScenes.h"

#include "app/AssetDatabase.h"
#include "core/AudioMixerController.h"
#include "core/ConfigManager.h"
#include "screens/training/CoachHandler.h"
#include "screens/training/CoachScenes.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/storage/Paths.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;
using ::testing::ElementsAre;

// Scenes of plain buttons: each has a switcher and a back button on its root object.
void BuildScreen(engine::Scene& scene) {
    // In reads the component from the first root of a scene, so both components have to sit on
    // this one object.
    auto& root = scene.CreateRoot("Screen");
    root.AddComponent<ChangeSceneManager>();
    root.AddComponent<Common::ButtonEvents::BackButtonEvent>();
}

class NavigationTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        assets = AssetDatabase::Load(engine::Paths::AssetsFolder(), "");
        RegisterCoreServiceScenes(*assets);
        engine::SceneRegistry::Register("Coach", BuildCoachScene);
        // This builder runs again whenever Root is loaded, not just in SetUp, so a return to Root
        // adds the persistent services a second time.
        // BackToRootLeavesRootAloneWithTheServicesStillAlive depends on that.
        engine::SceneRegistry::Register("Root", [this](engine::Scene& scene) {
            AddPersistentServices(scene, *assets);
            BuildScreen(scene);
        });
        for (const char* name :
             {"MainMenu", "GameList", "bm05_guide", "bm05", "bm07_guide", "bm07", "TrainingResult"})
            engine::SceneRegistry::Register(name, BuildScreen);
        // Names are kept in the order the scenes go, which lets a test check that one scene ended
        // before another.
        SceneManager::sceneUnloaded().Add([this](const std::string& name) { unloaded.push_back(name); });
        // Connected before Root loads, so the start-up fade is counted as well. A test that cares
        // about the count sets it back to zero first.
        assets->audioMixer()->groupVolumeChanged.Add(
            [this](const engine::AudioMixerGroup&, float) { ++mixerWrites; });
        SceneManager::LoadScene("Root");
        RunSeconds(3); // the start-up music has faded in
        Open("MainMenu");
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::Audio::Reset();
    }

    // Adds the scene beside those already loaded. The frame that follows lets the load take effect
    // before the caller looks for the scene.
    void Open(const std::string& name) {
        SceneManager::LoadScene(name, LoadSceneMode::Additive);
        RunFrames(1);
    }

    // Needs a loaded scene whose first root carries a T; nothing here checks for null. The
    // reference is good just as long as that scene stays loaded.
    template <typename T> T& In(const std::string& sceneName) {
        auto* scene = SceneManager::GetSceneByName(sceneName);
        return *scene->GetRootGameObjects().front()->GetComponent<T>();
    }

    // The order is part of what the tests compare. A Root loaded anew comes after
    // DontDestroyOnLoad, while the Root from SetUp stands before it.
    [[nodiscard]] static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (auto* scene : SceneManager::loadedScenes())
            names.push_back(scene->name());
        return names;
    }

    std::unique_ptr<AssetDatabase> assets;
    std::vector<std::string> unloaded;
    int mixerWrites = 0;
};

TEST_F(NavigationTest, OpeningALoadedSceneDoesNothing) {
    auto& change = In<ChangeSceneManager>("MainMenu");
    // Tries three ways of opening with scenes that are already there. OpenSingle is the telling
    // one: if it went ahead, Root would be gone from the list below.
    change.OpenAdditive("MainMenu");
    change.OpenSingle("MainMenu");
    change.OpenAdditiveWithOutProgressing("Root");
    RunSeconds(2);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu"));
}

TEST_F(NavigationTest, OpenAdditiveShowsTheProgressSceneAndOpenSingleReplacesEverything) {
    auto& change = In<ChangeSceneManager>("MainMenu");
    change.OpenAdditive("GameList");
    // Five frames are enough for the progress scene to appear and few enough that it is still up.
    // After two more seconds it must have left the list.
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("ProgressingScene"));
    RunSeconds(2);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu", "GameList"));
    // A single load takes Root, MainMenu and GameList away together. DontDestroyOnLoad stays,
    // because the objects in it outlive scene changes.
    In<ChangeSceneManager>("GameList").OpenSingleWithOutProgressing("bm05_guide");
    RunFrames(8);
    EXPECT_THAT(Loaded(), ElementsAre("DontDestroyOnLoad", "bm05_guide"));
}

TEST_F(NavigationTest, UnloadingASceneThatIsNotLoadedDoesNothingNotEvenTheMusic) {
    // The music fade in SetUp has already written volumes, so the count starts afresh here. Even
    // one write after this point means the refused unload touched the music.
    mixerWrites = 0;
    In<ChangeSceneManager>("MainMenu").UnLoadScene("GameList");
    RunSeconds(2);
    EXPECT_EQ(mixerWrites, 0);
    EXPECT_TRUE(unloaded.empty());
}

TEST_F(NavigationTest, UnloadingASceneBringsTheAppMusicBackAndEndsCoachModeFirst) {
    Open("Coach");
    Open("GameList");
    ASSERT_NE(Common::CoachHandler::Instance(), nullptr);
    // Puts the games music in front first. Without this the app music would already be playing and
    // its return would prove nothing.
    AudioMixerController::Instance()->StartFadeInWithDefaultOrParameter("Games_Volume", nullptr);
    RunSeconds(3);
    In<ChangeSceneManager>("MainMenu").UnLoadScene("GameList");
    RunSeconds(3);
    // Coach is listed although the call names GameList alone: unloading a scene also ends coach
    // mode, and does so before the named scene goes.
    EXPECT_THAT(unloaded, ElementsAre("Coach", "GameList"));
    EXPECT_EQ(Common::CoachHandler::Instance(), nullptr);
    EXPECT_EQ(AudioMixerController::Instance()->privousParameter, "MainApplication_Volume");
    float games = 0;
    assets->audioMixer()->GetFloat("Games_Volume", games);
    // The comparison is exact, so the fade must have finished at its end value within the three
    // seconds and not merely be close to it.
    EXPECT_EQ(games, -80.0f);
}

TEST_F(NavigationTest, StartChangeSceneLoadsTheNextSceneThenUnloadsTheOldOne) {
    // The routine is hosted by a component of MainMenu, the very scene it unloads, so the change
    // has to complete even though its host goes away with that scene.
    In<ChangeSceneManager>("MainMenu")
        .StartRoutine(ChangeSceneManager::StartChangeScene("bm05_guide", "MainMenu"));
    RunFrames(6);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "bm05_guide"));
}

TEST_F(NavigationTest, StartChangeSceneWaitsForTheGivenRoutineAndNeverUnloadsWhileItRuns) {
    // Root hosts both routines because it stays loaded throughout. Hosted in MainMenu, they would
    // be tied to the scene whose unloading is being timed.
    auto& host = In<ChangeSceneManager>("Root");
    bool finish = false;
    // The flag is passed as a parameter and not captured. This lambda is a temporary that is gone
    // after the statement, and a coroutine reads captures through the lambda object, whereas its
    // parameters live on in the coroutine's own frame.
    auto action = host.StartRoutine([](bool& finish) -> engine::Routine {
        engine::Until finished{[&finish] { return finish; }};
        co_await finished;
    }(finish));
    host.StartRoutine(ChangeSceneManager::StartChangeScene("TrainingResult", "MainMenu", action));
    // The test before this one completes the same change in six frames, so after five seconds just
    // the running action can be holding MainMenu. The new scene is already in the list, which
    // shows that loading does not wait for the action.
    RunSeconds(5);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu", "TrainingResult"));
    finish = true;
    RunFrames(4);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "TrainingResult"));
}

TEST_F(NavigationTest, StartChangeSceneKeepsTheOldSceneWhenTheNewOneCannotLoad) {
    support::LogCapture log;
    In<ChangeSceneManager>("MainMenu")
        .StartRoutine(ChangeSceneManager::StartChangeScene("NoSuchScene", "MainMenu"));
    RunFrames(6);
    // The old scene may go just when the new one is there; otherwise a failed load would leave the
    // user without a screen.
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu"));
    EXPECT_TRUE(log.HasError("NoSuchScene could not be loaded; MainMenu stays"));
}

TEST_F(NavigationTest, DismissCurrentClosesItsOwnSceneWithTheAppMusic) {
    Open("GameList");
    // Games music is brought in first so that the last check can tell a real switch back to the
    // app music from music that had not changed.
    AudioMixerController::Instance()->StartFadeInWithDefaultOrParameter("Games_Volume", nullptr);
    RunSeconds(3);
    In<Common::ButtonEvents::BackButtonEvent>("GameList").DismissCurrent();
    RunSeconds(3);
    EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu"));
    EXPECT_EQ(AudioMixerController::Instance()->privousParameter, "MainApplication_Volume");
}

TEST_F(NavigationTest, BackToRootLeavesRootAloneWithTheServicesStillAlive) {
    // Kept to compare by address later: the same object has to survive, not an equal one built by
    // the new Root.
    auto* player = AudioMixerController::Instance();
    Open("GameList");
    In<Common::ButtonEvents::BackButtonEvent>("GameList").BackToRootScene(true);
    RunFrames(5);
    EXPECT_TRUE(SceneManager::IsLoaded("ProgressingScene"));
    RunSeconds(3);
    EXPECT_THAT(Loaded(), ElementsAre("DontDestroyOnLoad", "Root"));
    EXPECT_EQ(AudioMixerController::Instance(), player);
    // Loading Root again runs AddPersistentServices again, so a second controller could be left
    // over. The count shows that one remains, and the line above shows that it is the first.
    EXPECT_EQ(SceneManager::FindObjectsOfType<AudioMixerController>(true).size(), 1u);
    ASSERT_NE(ConfigManager::Instance(), nullptr);
    EXPECT_EQ(ConfigManager::Instance()->GameListConfigGroup(), &assets->GameListConfigGroup());
    EXPECT_EQ(ConfigManager::Instance()->PlayerConfigure(), &assets->PlayerConfigure());
}

TEST_F(NavigationTest, WhileAGameRunsNoOtherGameGuideOrCourseOpensOverIt) {
    struct Attempt {
        const char* name;
        std::function<void(ChangeSceneManager& home)> open;
    };
    // Four routes that would put another game, guide or course over bm05. They go through
    // different entry points, so the refusal has to hold in all of them and not just in one
    // button's handler.
    const Attempt refused[] = {
        {"another game's guide from a tile",
         [](ChangeSceneManager& home) { home.OpenAdditiveWithOutProgressing("bm07_guide"); }},
        {"another game from a result's again",
         [](ChangeSceneManager& home) {
             home.StartRoutine(
                 Common::AddressableManager::PUBLIC_LoadSceneAsync("bm07", LoadSceneMode::Additive, false));
         }},
        {"the course from the home", [](ChangeSceneManager& home) { home.OpenAdditive("Coach"); }},
        {"another guide's start",
         [](ChangeSceneManager& home) {
             home.StartRoutine(ChangeSceneManager::StartChangeScene("bm07", "bm07_guide"));
         }},
    };
    for (const Attempt& attempt : refused) {
        SCOPED_TRACE(attempt.name);
        support::LogCapture log;
        // bm05 is opened anew for each attempt and unloaded at the end of the round, so no attempt
        // depends on what the one before it left behind.
        Open("bm05");
        attempt.open(In<ChangeSceneManager>("MainMenu"));
        RunSeconds(2);
        EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu", "bm05"));
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "not opened: the game bm05 is running"));
        SceneManager::UnloadSceneAsync("bm05");
        RunFrames(2);
    }

    // The game's own switches take its place: back to its guide, on to its result.
    for (const char* next : {"bm05_guide", "TrainingResult"}) {
        SCOPED_TRACE(next);
        Open("bm05");
        // Here bm05 itself is the scene to be replaced, which is what sets these two changes apart
        // from the refused ones. The routine for bm07 above named bm07_guide as the old scene
        // while bm05 was running.
        In<ChangeSceneManager>("bm05").StartRoutine(ChangeSceneManager::StartChangeScene(next, "bm05"));
        RunFrames(6);
        EXPECT_THAT(Loaded(), ElementsAre("Root", "DontDestroyOnLoad", "MainMenu", next));
        SceneManager::UnloadSceneAsync(next);
        RunFrames(2);
    }
}

} // namespace
