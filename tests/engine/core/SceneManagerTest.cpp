/*
 * Checks loading, unloading and searching scenes, and what happens to the objects and routines
 * living in them. The fixture registers three small scenes, each with one root whose Marker writes
 * to the journal when it is destroyed. Requests are only queued when made and carried out at the
 * end of a frame, so nearly every step is followed by RunFrames. The persistent scene is the
 * exception to replacement: what is moved there with DontDestroyOnLoad lives through later loads,
 * which the singleton test builds on.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/routine/Awaitables.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class Marker : public Component {
public:
    // Without a journal the component only serves as something to find or to run routines on.
    explicit Marker(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void OnDestroy() override {
        // Relies on the object and its scene still being reachable while OnDestroy runs.
        if (journal_) journal_->push_back(gameObject().scene()->name() + " destroyed");
    }

private:
    std::vector<std::string>* journal_;
};

// Names in the order the manager lists its scenes, the persistent one included.
std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (auto* scene : SceneManager::loadedScenes())
        names.push_back(scene->name());
    return names;
}

class SceneManagerTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Root is registered first, which gives it build index 0.
        for (const char* name : {"Root", "MainMenu", "Dialog"})
            SceneRegistry::Register(name, [this, name](Scene& scene) {
                scene.CreateRoot(std::string(name) + "Handler").AddComponent<Marker>(&journal);
            });
    }

    // Requests the scene and runs the one frame it needs to be in place.
    void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        SceneManager::LoadScene(name, mode);
        RunFrames(1);
    }

    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
    SceneManager::LoadScene("Root");
    EXPECT_FALSE(SceneManager::IsLoaded("Root"));
    RunFrames(1);
    ASSERT_TRUE(SceneManager::IsLoaded("Root"));
    Scene* root = SceneManager::GetSceneByName("Root");
    EXPECT_TRUE(root->isLoaded());
    EXPECT_EQ(root->buildIndex(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene(), root);
    EXPECT_EQ(root->GetRootGameObjects().front()->name(), "RootHandler");
}

// One load mode with the state expected after it: scenes in list order, the active scene, and the
// journal of destroyed markers.
struct ModeCase {
    LoadSceneMode mode;
    std::vector<std::string> loaded;
    std::string active;
    std::vector<std::string> destroyed;
    // Found by the test framework through the argument's type, so that failures show the mode's
    // name instead of raw bytes.
    friend void PrintTo(const ModeCase& c, std::ostream* os) {
        *os << (c.mode == LoadSceneMode::Single ? "Single" : "Additive");
    }
};

class LoadModes : public SceneManagerTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LoadModes, SingleReplacesEveryScenesButThePersistentOneAdditiveAdds) {
    const auto& c = GetParam();
    Load("Root");
    // Keeper is created in Root and then moved. The persistent scene appears in the list at this
    // point, between Root and MainMenu.
    DontDestroyOnLoad(GameObject::Create("Keeper", nullptr));
    Load("MainMenu", LoadSceneMode::Additive);
    // The load under test. Additive leaves Root active, while Single makes Dialog active and
    // destroys the markers of Root and MainMenu.
    Load("Dialog", c.mode);
    EXPECT_THAT(LoadedNames(), ElementsAreArray(c.loaded));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), c.active);
    EXPECT_THAT(journal, ElementsAreArray(c.destroyed));
    EXPECT_NE(SceneManager::Find("DontDestroyOnLoad:/Keeper"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LoadModes,
    ::testing::Values(
        ModeCase{LoadSceneMode::Single,
                 {"DontDestroyOnLoad", "Dialog"},
                 "Dialog",
                 {"Root destroyed", "MainMenu destroyed"}},
        ModeCase{LoadSceneMode::Additive, {"Root", "DontDestroyOnLoad", "MainMenu", "Dialog"}, "Root", {}}),
    [](const auto& info) { return info.param.mode == LoadSceneMode::Single ? "Single" : "Additive"; });

TEST_F(SceneManagerTest, HeldActivationStopsProgressAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    // Keeps the load from finishing; the scene does not count as loaded meanwhile.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->onCompleted.Add([&] { ++completed; });

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        RunFrames(1);
        progress.push_back(op->progress());
    }
    // Progress grows by 0.3 a frame and waits at 0.9 from the third frame on, however many more
    // follow.
    EXPECT_THAT(progress, ElementsAre(0.3f, 0.6f, 0.9f, 0.9f, 0.9f));
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(SceneManager::IsLoaded("MainMenu"));

    op->SetAllowSceneActivation(true);
    // Once allowed, a single frame completes the load and raises onCompleted once.
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(op->scene(), SceneManager::GetSceneByName("MainMenu"));
}

TEST_F(SceneManagerTest, UnknownSceneNameLoadsNothing) {
    support::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // Fails at once, with no frame needed, and still returns an operation that can be asked.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    SceneManager::LoadScene("Nowhere");
    RunFrames(3);
    EXPECT_TRUE(log.HasError("scene not registered: Nowhere"));
    EXPECT_THAT(LoadedNames(), IsEmpty());
}

TEST_F(SceneManagerTest, BuilderThatThrowsLoadsNothing) {
    SceneRegistry::Register("Broken", [](Scene& scene) {
        // This root is already built when the builder throws; it must not leave a half-made scene
        // behind.
        scene.CreateRoot("Half");
        throw std::runtime_error("missing asset");
    });
    support::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    RunFrames(3);
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.HasError("missing asset"));
    EXPECT_FALSE(SceneManager::IsLoaded("Broken"));
}

TEST_F(SceneManagerTest, RoutineAwaitingASingleLoadEndsWithItsScene) {
    Load("Root");
    auto* handler = SceneManager::FindObjectOfType<Marker>();
    bool resumed = false;
    auto routine = handler->StartRoutine([](bool& r) -> Routine {
        // A single load replaces Root, which owns this routine, so the routine is destroyed while
        // it waits and the next line never runs.
        co_await SceneManager::LoadSceneAsync("MainMenu");
        r = true;
    }(resumed));
    RunFrames(5);
    EXPECT_THAT(LoadedNames(), ElementsAre("MainMenu"));
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(routine.isRunning());

    // From the persistent scene the same wait resumes once the scene is there.
    auto& keeper = GameObject::Create("Keeper").AddComponent<Marker>();
    DontDestroyOnLoad(keeper.gameObject());
    keeper.StartRoutine([](bool& r) -> Routine {
        // The operation is kept in a variable so that its scene can be read after the wait.
        auto op = SceneManager::LoadSceneAsync("Dialog");
        co_await op;
        r = op->scene() != nullptr && op->scene()->isLoaded();
    }(resumed));
    RunFrames(4);
    EXPECT_TRUE(resumed);
}

TEST_F(SceneManagerTest, UnloadRemovesTheSceneAndEndsItsRoutines) {
    Load("Root");
    Load("Dialog", LoadSceneMode::Additive);
    auto* handler = SceneManager::FindObjectOfType<Marker>();
    ASSERT_EQ(handler->gameObject().scene()->name(), "Root");
    auto* dialog = SceneManager::Find("DialogHandler")->GetComponent<Marker>();
    bool released = false;
    // Sets its flag when it is destroyed. The wait below never ends, so that can only happen when
    // the routine itself is torn down.
    struct Flag {
        bool* set;
        ~Flag() { *set = true; }
    };
    auto routine = dialog->StartRoutine([](bool* r) -> Routine {
        Flag flag{r};
        co_await Until{[] { return false; }};
    }(&released));
    std::vector<std::string> unloaded;
    SceneManager::sceneUnloaded().Add([&](const std::string& name) { unloaded.push_back(name); });

    auto op = SceneManager::UnloadSceneAsync(*SceneManager::GetSceneByName("Dialog"));
    // Unloading is also put off to the end of the frame.
    EXPECT_FALSE(op->isDone());
    RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(released);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_THAT(unloaded, ElementsAre("Dialog"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Root"));

    support::LogCapture log;
    // The scene is already gone, so this operation reports failure right away.
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("Dialog")->failed());
}

TEST_F(SceneManagerTest, LookupsSpanLoadedScenes) {
    Load("Root");
    Load("MainMenu", LoadSceneMode::Additive);
    auto& button = GameObject::Create("Button", SceneManager::Find("MainMenu:/MainMenuHandler"));
    button.SetTag("Player");
    EXPECT_EQ(SceneManager::FindWithTag("Player"), &button);
    // A path without a scene name starts at a root object of any loaded scene; a bare name also
    // finds objects deeper down.
    EXPECT_EQ(SceneManager::Find("MainMenuHandler/Button"), &button);
    EXPECT_EQ(SceneManager::Find("Button"), &button);
    EXPECT_EQ(SceneManager::FindObjectsOfType<Marker>().size(), 2u);

    button.SetActive(false);
    EXPECT_EQ(SceneManager::Find("Button"), nullptr) << "bare names find active objects only";
    // The full path with its scene name still finds the inactive button, while the tag search does
    // not.
    EXPECT_EQ(SceneManager::Find("MainMenu:/MainMenuHandler/Button"), &button);
    EXPECT_EQ(SceneManager::FindWithTag("Player"), nullptr);
}

// The persistent-singleton pattern: the first instance moves to the persistent scene, later copies
// destroy themselves while their scene wakes up.
class Singleton : public Component {
public:
    // Shared by all instances and not tied to an engine, so it stays set until OnDestroy clears
    // it.
    static inline Singleton* instance = nullptr;
    static inline int starts = 0;
    void Awake() override {
        if (instance) {
            // Destroy only marks the object, so the method must return here, or the copy would
            // take over as the instance. A marked object never gets its Start.
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void Start() override { ++starts; }
    void OnDestroy() override {
        // The check matters because copies are destroyed too and must not clear the pointer to the
        // surviving instance.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(SceneManagerTest, PersistentSingletonSurvivesReloadsAndCopiesNeverStart) {
    // Static, so a repeated run in the same process would otherwise go on counting.
    Singleton::starts = 0;
    SceneRegistry::Register("Boot",
                            [](Scene& scene) { scene.CreateRoot("Config").AddComponent<Singleton>(); });
    Load("Boot");
    auto* first = Singleton::instance;
    // Boot is loaded twice more, and each load builds a new Config that has to remove itself.
    for (const char* next : {"Boot", "MainMenu", "Boot"})
        Load(next);
    RunFrames(1);
    EXPECT_EQ(Singleton::instance, first);
    EXPECT_EQ(Singleton::starts, 1);
    // The copies are gone for good, not just switched off.
    EXPECT_EQ(SceneManager::FindObjectsOfType<Singleton>().size(), 1u);
    EXPECT_EQ(first->gameObject().scene(), SceneManager::persistentScene());
    // Shutting down must also destroy the persistent instance. The engine is then set up again for
    // the framework's own TearDown.
    TearDown();
    EXPECT_EQ(Singleton::instance, nullptr);
    SetUp();
}

TEST_F(SceneManagerTest, SceneLoadedIsRaisedAfterWakingAndBeforeStart) {
    struct Probe : Component {
        std::vector<std::string>* journal = nullptr;
        void OnEnable() override { journal->push_back("OnEnable"); }
        void Start() override { journal->push_back("Start"); }
    };
    SceneRegistry::Register(
        "Probe", [this](Scene& scene) { scene.CreateRoot("P").AddComponent<Probe>().journal = &journal; });
    SceneManager::sceneLoaded().Add([this](Scene& scene) { journal.push_back("loaded " + scene.name()); });
    // Waking and the loaded event fall into this frame, Start into the next.
    Load("Probe");
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("OnEnable", "loaded Probe", "Start"));
}

} // namespace
