/*
 * Checks when components receive their hooks, from waking up to destruction. Recorders write each
 * hook into the fixture's journal, and Take empties it, so every comparison covers only what
 * happened since the last one. Some hooks run inside the call that causes them, such as SetActive,
 * while others wait for a frame, which is why the tests place RunFrames and Take with care. Scene
 * loading, activation, disabling, destruction, exceptions and engine shutdown are each covered.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes "label.Hook" for every lifecycle hook it receives.
class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Entries look like "a1.Awake", so the order across several components can be read from one
    // list.
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    // Belongs to the test fixture and is still written to while the engine is torn down.
    Journal& journal_;
    std::string label_;
};

class LifecycleTest : public support::EngineFixture {
protected:
    // Takes and clears what was written so far.
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(LifecycleTest, LoadingSceneWakesEverythingBeforeAnyStartAndStartsOnce) {
    SceneRegistry::Register("Level", [this](Scene& scene) {
        auto& a = scene.CreateRoot("A");
        a.AddComponent<Recorder>(journal, "a1");
        a.AddComponent<Recorder>(journal, "a2");
        auto& b = scene.CreateRoot("B");
        b.AddComponent<Recorder>(journal, "b");
        auto& hidden = GameObject::Create("Hidden", &b);
        // Switched off before the component is added, so that the recorder has no active moment in
        // which it could wake.
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>(journal, "hidden");
    });
    SceneManager::LoadScene("Level");
    EXPECT_THAT(journal, IsEmpty()) << "a builder only describes the scene";

    // The load completes at the end of this frame, too late for Start or Update. All Awakes come
    // before the first OnEnable, and the hidden object stays silent.
    RunFrames(1);
    EXPECT_THAT(Take(),
                ElementsAre("a1.Awake", "a2.Awake", "b.Awake", "a1.OnEnable", "a2.OnEnable", "b.OnEnable"));

    // Two frames: the first runs every Start before the first Update, the second has updates only.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a1.Start", "a2.Start", "b.Start", "a1.Update", "a2.Update", "b.Update",
                                    "a1.Update", "a2.Update", "b.Update"));

    // The path with a scene name also reaches inactive objects. Awake and OnEnable run inside
    // SetActive, with no frame in between.
    SceneManager::Find("Level:/B/Hidden")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden.Awake", "hidden.OnEnable"));
    RunFrames(1);
    // The late Start still comes ahead of all updates of the frame, while its Update takes its
    // place after b's.
    EXPECT_THAT(Take(), ElementsAre("hidden.Start", "a1.Update", "a2.Update", "b.Update", "hidden.Update"));
}

TEST_F(LifecycleTest, HierarchyActivationDrivesEnableAndDisable) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    RunFrames(1);
    // Drops the entries of the set-up frame.
    Take();

    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // A frame with the parent inactive must leave no Update behind. Of the two frames only the
    // second adds one, and neither Awake nor Start is repeated.
    RunFrames(1);
    parent.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable", "child.OnEnable", "child.Update"));

    // Moving under an inactive parent is a hierarchy change too.
    auto& inactive = GameObject::Create("Inactive");
    inactive.SetActive(false);
    // The child's own flag is still true; only its new parent switches it off. The hook runs
    // within SetParent, without a frame.
    child.SetParent(&inactive);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));
    child.SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("child.OnEnable"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsAwakeState) {
    auto& object = GameObject::Create("Object");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    EXPECT_THAT(Take(), ElementsAre("r.Awake", "r.OnEnable")) << "added to an active object: wakes at once";

    recorder.SetEnabled(false);
    // Start is put off, not lost: it runs once in the first frame after the component is enabled
    // again.
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("r.OnDisable")) << "no Start nor Update while disabled";

    recorder.SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("r.OnEnable", "r.Start", "r.Update"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    auto& doomed = GameObject::Create("Doomed");
    doomed.AddComponent<Recorder>(journal, "parent");
    GameObject::Create("Child", &doomed).AddComponent<Recorder>(journal, "child");
    auto& survivor = GameObject::Create("Survivor");
    auto& lonely = survivor.AddComponent<Recorder>(journal, "lonely");
    RunFrames(1);
    Take();
    // Fetched now, because doomed no longer exists after the frame that destroys it.
    Scene* scene = doomed.scene();

    bool seenDestroyedDuringFrame = false;
    engine().AddFrameHook(FramePhase::Input, [&] {
        // Limits the calls to the second frame, the one under test. Input comes before Update, so
        // the objects are marked while their updates are still due.
        if (Time::frameCount() != 2) return;
        Destroy(doomed);
        Destroy(lonely);
        // The marks take effect at once, also for the child, and Find no longer returns the
        // object. The hooks follow only at the end of the frame.
        seenDestroyedDuringFrame = doomed.isDestroyed() && doomed.GetChild(0)->isDestroyed() &&
                                   lonely.isDestroyed() && SceneManager::Find("Doomed") == nullptr;
    });
    RunFrames(1);
    EXPECT_TRUE(seenDestroyedDuringFrame);
    // The single component goes first although it was marked last. In the subtree, every OnDisable
    // comes before the first OnDestroy.
    EXPECT_THAT(Take(), ElementsAre("lonely.OnDisable", "lonely.OnDestroy", "parent.OnDisable",
                                    "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"))
        << "destroyed objects are not updated in their last frame";
    ASSERT_EQ(scene->rootCount(), 1u);
    // Destroying a component leaves its object in place.
    EXPECT_TRUE(survivor.components().empty());
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeStartsBeforeItsNextUpdate) {
    auto& object = GameObject::Create("Object");
    RunFrames(1);
    object.AddComponent<Recorder>(journal, "late");
    EXPECT_THAT(Take(), ElementsAre("late.Awake", "late.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(Take(), ElementsAre("late.Start", "late.Update"));
}

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("broken gear"); }
    };
    support::LogCapture log;
    auto& object = GameObject::Create("Machine");
    // Added ahead of the recorder, so the exception is thrown before the recorder's turn. The log
    // must name the object as well as the message.
    object.AddComponent<Faulty>();
    object.AddComponent<Recorder>(journal, "next");
    RunFrames(1);
    EXPECT_TRUE(log.HasError("broken gear"));
    EXPECT_TRUE(log.HasError("Machine"));
    EXPECT_THAT(Take(), ElementsAre("next.Awake", "next.OnEnable", "next.Start", "next.Update"));
}

TEST_F(LifecycleTest, DestroyingTheEngineDestroysEveryScene) {
    auto& object = GameObject::Create("Object");
    object.AddComponent<Recorder>(journal, "r");
    DontDestroyOnLoad(GameObject::Create("Keeper").AddComponent<Recorder>(journal, "keeper").gameObject());
    RunFrames(1);
    Take();
    // Called by hand so that the journal can be read after the engine is gone. The persistent
    // scene's object goes first, though it was made last.
    TearDown();
    EXPECT_THAT(Take(), ElementsAre("keeper.OnDisable", "keeper.OnDestroy", "r.OnDisable", "r.OnDestroy"));
    // The test framework calls TearDown once more after the test, so there has to be an engine
    // again.
    SetUp();
}

} // namespace
