#include "services/scenes/AddressableManager.h"
#include "services/scenes/BackButtonEvent.h"
#include "services/scenes/CoreServiceScenes.h"
#include "services/scenes/ProgressingSceneHandler.h"

#include "engine/core/SceneRegistry.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::AddressableManager;
using engine::LoadSceneMode;
using engine::SceneManager;
using ::testing::Each;
using ::testing::Lt;

// Has no component base, so finding it shows that the lookup works through a plain interface as
// well as through a component type.
struct IProbe {
    virtual ~IProbe() = default;
    virtual int id() const = 0;
};

class Probe : public engine::ComponentT<Probe>, public IProbe {
public:
    explicit Probe(int id = 0) : id_(id) {}
    int id() const override { return id_; }

private:
    int id_;
};

// Runs the routines under test.
class Host : public engine::ComponentT<Host> {};

// Sets a flag when the routine frame holding it is destroyed.
struct EndMarker {
    bool* ended;
    ~EndMarker() { *ended = true; }
};

class AddressableManagerTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneRegistry::Register("ProgressingScene", BuildProgressingScene);
        engine::SceneRegistry::Register("Target", [this](engine::Scene& scene) {
            // Taken inside the builder, this is the frame in which the scene is really built, at
            // activation and not when the load is asked for. It stays at -1 if the builder does
            // not run.
            builtAtFrame = engine::Time::frameCount();
            // A root without a Probe comes first and two with different ids follow, so a search
            // has to skip Plain and stop at Second; an id of 3 would mean it went on too far.
            scene.CreateRoot("Plain");
            scene.CreateRoot("Second").AddComponent<Probe>(2);
            scene.CreateRoot("Third").AddComponent<Probe>(3);
        });
        engine::SceneRegistry::Register("Empty", [](engine::Scene& scene) { scene.CreateRoot("Nothing"); });
        engine::SceneRegistry::Register(
            "Runner", [](engine::Scene& scene) { scene.CreateRoot("Host").AddComponent<Host>(); });
        engine::SceneRegistry::Register("Root",
                                        [](engine::Scene& scene) { scene.CreateRoot("RootHandler"); });
        SceneManager::LoadScene("Runner");
        // One frame lets the load finish, so that the Host exists when it is looked up.
        RunFrames(1);
        host = SceneManager::FindObjectOfType<Host>();
        // Every bar value, per progress scene.
        SceneManager::sceneLoaded().Add([this](engine::Scene& scene) {
            // The other test scenes pass through this listener too, and they have no handler for
            // the code below to dereference.
            if (scene.name() != "ProgressingScene") return;
            auto* bar = AddressableManager::FindOnRoots<Common::ProgressingSceneHandler>(scene);
            auto& values = barValues.emplace_back();
            // Added while the scene is being announced, early enough to catch the opening value of
            // 0 that the bar test expects.
            bar->OnLoadSceneProgressing.AddListener([&values](float v) { values.push_back(v); });
        });
    }

    Host* host = nullptr;
    std::int64_t builtAtFrame = -1;
    std::deque<std::vector<float>> barValues; // a deque keeps each listener's list in place
};

TEST_F(AddressableManagerTest, WithoutABarActivationIsAllowedTheFrameProgressReachesTheReadyMark) {
    int calls = 0;
    // Sampled inside the callback, because a check after RunFrames could not tell whether the
    // scene was loaded before the call or after it.
    bool loadedAtCallback = false;
    const auto started = engine::Time::frameCount();
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Target", LoadSceneMode::Additive, false,
                                                                 [&](engine::Scene& scene) {
                                                                     ++calls;
                                                                     loadedAtCallback = scene.isLoaded();
                                                                 }));
    // Eight frames go well past the activation, so a count of 1 also shows that the callback does
    // not repeat.
    RunFrames(8);
    // The load is asked for at the end of the next frame and reaches 0.9 three frame ends later; the
    // routine sees that in the following frame and allows activation, which happens at its end.
    EXPECT_EQ(builtAtFrame, started + 4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loadedAtCallback);
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
}

TEST_F(AddressableManagerTest, ABarStartsAtZeroRisesBelowOneAndIsGoneBeforeTheCallback) {
    bool barGoneAtCallback = false;
    bool targetLoadedAtCallback = false;
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync(
        "Target", LoadSceneMode::Additive, true, [&](engine::Scene&) {
            barGoneAtCallback = !SceneManager::IsLoaded("ProgressingScene");
            targetLoadedAtCallback = SceneManager::IsLoaded("Target");
        }));
    ASSERT_TRUE(RunUntil([&] { return targetLoadedAtCallback; }));
    ASSERT_EQ(barValues.size(), 1u);
    const auto& values = barValues[0];
    // Forty or more values show that the bar climbs in small steps instead of jumping to the end.
    ASSERT_GE(values.size(), 40u);
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // No two neighbours are equal, which together with the sort check means strictly rising: 0,
    // 0.1, 0.1 is sorted but would fail here.
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
    EXPECT_THAT(values, Each(Lt(1.0f)));
    EXPECT_TRUE(barGoneAtCallback);
}

TEST_F(AddressableManagerTest, TwoLoadsWithBarsEachDriveAndCloseTheirOwnBar) {
    int done = 0;
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Target", LoadSceneMode::Additive, true,
                                                                 [&](engine::Scene&) { ++done; }));
    // The delay puts the two bars at different values, so a routine that drove the other one's bar
    // would show up as a fall in a list, which the sort check catches.
    RunFrames(10);
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Empty", LoadSceneMode::Additive, true,
                                                                 [&](engine::Scene&) { ++done; }));
    ASSERT_TRUE(RunUntil([&] { return done == 2; }));
    RunFrames(2);
    ASSERT_EQ(barValues.size(), 2u);
    for (const auto& values : barValues) {
        EXPECT_EQ(values.front(), 0.0f);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
}

TEST_F(AddressableManagerTest, FindCallsBackWithTheFirstRootThatHasTheComponentAndActivatesTheScene) {
    int found = -1;
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<IProbe>(
        "Target", LoadSceneMode::Additive, [&](IProbe& probe) { found = probe.id(); }, false));
    RunFrames(8);
    EXPECT_EQ(found, 2);
    // Runner was active before the load, so this shows that the call also makes an additively
    // loaded scene the active one.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Target");
}

TEST_F(AddressableManagerTest, FindWithoutTheComponentLoadsAndActivatesButDoesNotCallBack) {
    bool called = false;
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<IProbe>(
        "Empty", LoadSceneMode::Additive, [&](IProbe&) { called = true; }, true));
    // A fixed time runs instead of RunUntil, because the usual signal, the callback, must not
    // come.
    RunSeconds(3);
    EXPECT_TRUE(SceneManager::IsLoaded("Empty"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Empty");
    EXPECT_FALSE(called);
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
}

TEST_F(AddressableManagerTest, ARefusedLoadEndsItsRoutineWithoutCallbackAndClosesTheBar) {
    bool called = false;
    // The handle tells a routine that ended from one still waiting for progress that a refused
    // load will not make.
    auto handle = host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync(
        "NoSuchScene", LoadSceneMode::Additive, true, [&](engine::Scene&) { called = true; }));
    RunFrames(10);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_FALSE(called);
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
}

TEST_F(AddressableManagerTest, ALoadCutShortClosesItsBarAndItsSceneNeverAppears) {
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Target", LoadSceneMode::Additive, true));
    RunFrames(20);
    // Without this check the test could pass because no bar had been opened in the first place.
    ASSERT_TRUE(SceneManager::IsLoaded("ProgressingScene"));
    // Host lives in Runner, so this ends the load routine in the middle of its wait; both the bar
    // and the pending Target must still be cleaned up.
    SceneManager::UnloadSceneAsync("Runner");
    RunSeconds(3);
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
    EXPECT_FALSE(SceneManager::IsLoaded("Target"));
}

TEST_F(AddressableManagerTest, ASingleLoadOfRootEndsTheRoutinesOfTheScenesItRemoves) {
    // The back button shares the object of Host, so the single load of Root removes the very scene
    // the call comes from.
    auto& menu = host->gameObject();
    auto& back = menu.AddComponent<Common::ButtonEvents::BackButtonEvent>();
    bool waitEnded = false;
    host->StartRoutine(
        [](EndMarker) -> engine::Routine { co_await engine::Seconds{60}; }(EndMarker{&waitEnded}));
    // A dialog on its way in, behind its bar, when the player goes back.
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Target", LoadSceneMode::Additive, true));
    // Enough frames to bring the bar up while Target is still held back behind it.
    RunFrames(20);
    back.BackToRootScene(false);
    ASSERT_TRUE(RunUntil([] { return SceneManager::IsLoaded("Root"); }));
    EXPECT_TRUE(waitEnded);
    RunSeconds(3);
    EXPECT_FALSE(SceneManager::IsLoaded("Target"));
    EXPECT_FALSE(SceneManager::IsLoaded("ProgressingScene"));
    EXPECT_FALSE(SceneManager::IsLoaded("Runner"));
    // Stricter than asking whether Target is loaded now: its builder must not have run at all, not
    // even for a scene that was removed again.
    EXPECT_EQ(builtAtFrame, -1);
}

TEST_F(AddressableManagerTest, ALoadAllowedInTheSameFrameAsTheRootLoadNeverAppearsOverTheNewRoot) {
    auto& back = host->gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    // Both loads become ready and are allowed in the same frame; "Root" was asked for first.
    back.BackToRootScene(false);
    host->StartRoutine(AddressableManager::PUBLIC_LoadSceneAsync("Target", LoadSceneMode::Additive, false));
    // Without a bar Target is built within four frames in the first test, so a full second leaves
    // ample time for it to appear if it were going to.
    RunSeconds(1);
    EXPECT_TRUE(SceneManager::IsLoaded("Root"));
    EXPECT_FALSE(SceneManager::IsLoaded("Target"));
    EXPECT_EQ(builtAtFrame, -1);
}

} // namespace
