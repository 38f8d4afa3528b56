/*
 * Drives the engine frame by frame and checks in which order and how often its parts run. A
 * recording component, frame hooks and routines write into one shared journal, whose entries are
 * then compared with the expected order. Set-up frames write there too, so the phase test clears
 * the journal before the frame it looks at. The other tests count hook calls or read the frame
 * counter to see where hooks, run loops and Quit stop.
 */
#include "engine/core/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

class Phases : public Component {
public:
    explicit Phases(Journal& journal) : journal_(journal) {}
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }
    void Update() override { journal_.push_back("Update"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    void OnDestroy() override { journal_.push_back("OnDestroy"); }
    void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "paused" : "resumed"); }

private:
    // Must outlive the component, since OnDestroy still writes to it.
    Journal& journal_;
};

class EngineTest : public support::EngineFixture {
protected:
    Journal journal;
};

TEST_F(EngineTest, FrameRunsItsPhasesInOrder) {
    auto& phases = GameObject::Create("Object").AddComponent<Phases>(journal);
    RunFrames(1); // Start, and the first fixed step is due in the next frame
    journal.clear();

    engine().AddFrameHook(FramePhase::Input, [this] { journal.push_back("input"); });
    engine().AddFrameHook(FramePhase::Render, [this] { journal.push_back("render"); });
    // The journal comes in as a parameter because the lambda is a temporary: a capture would
    // dangle once the routine resumes, while parameters live on in the coroutine's frame.
    phases.StartRoutine([](Journal& j) -> Routine {
        co_await FixedStep{};
        j.push_back("fixed routine");
        co_await NextFrame{};
        j.push_back("routine");
        co_await EndOfFrame{};
        j.push_back("end of frame");
    }(journal));
    // Marked before the frame runs, so the component's three update hooks stay silent. The routine
    // still gets its fixed step but never passes NextFrame, and OnDestroy comes after render.
    Destroy(phases.gameObject());
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("fixed routine", "input", "render", "OnDestroy"))
        << "an object being destroyed gets no more updates, and its routines end with it";

    journal.clear();
    // A living object shows the full order. The two hooks still fire, as they belong to the engine
    // and not to the destroyed object.
    auto& next = GameObject::Create("Next").AddComponent<Phases>(journal);
    RunFrames(1);
    journal.clear();
    next.StartRoutine([](Journal& j) -> Routine {
        co_await NextFrame{};
        j.push_back("routine");
        co_await EndOfFrame{};
        j.push_back("end of frame");
    }(journal));
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("FixedUpdate", "input", "Update", "LateUpdate", "routine", "render",
                                     "end of frame"));
}

TEST_F(EngineTest, HooksCanBeRemovedAndAThrowingHookIsLogged) {
    int calls = 0;
    auto token = engine().AddFrameHook(FramePhase::Input, [&] { ++calls; });
    engine().AddFrameHook(FramePhase::Render, [] { throw std::runtime_error("screen gone"); });
    support::LogCapture log;
    RunFrames(2);
    engine().RemoveFrameHook(token);
    // The render hook throws in each frame and the frames go on regardless; the removed hook stays
    // at its 2 calls.
    RunFrames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.HasError("screen gone"));
}

TEST_F(EngineTest, RunLoopsStopAtQuitOrTimeOut) {
    // The condition never holds, so the wait gives up after 0.5, which is 30 frames at the
    // fixture's step.
    EXPECT_FALSE(RunUntil([] { return false; }, 0.5));
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_TRUE(RunUntil([] { return Time::frameCount() == 40; }));
    EXPECT_EQ(Time::frameCount(), 40);

    engine().AddFrameHook(FramePhase::Input, [this] {
        // Quit is called inside frame 45, after the counter has moved on, so Run returns 3 with
        // the count still at 45.
        if (Time::frameCount() == 45) engine().Quit(3);
    });
    EXPECT_EQ(engine().Run(), 3);
    EXPECT_EQ(Time::frameCount(), 45);
    RunFrames(10);
    EXPECT_EQ(Time::frameCount(), 45) << "nothing runs after Quit";
}

TEST_F(EngineTest, ApplicationPauseReachesEnabledComponentsOfActiveObjects) {
    GameObject::Create("On").AddComponent<Phases>(journal);
    // Neither the inactive object nor the disabled component may write, so one entry per call is
    // left.
    auto& off = GameObject::Create("Off");
    off.AddComponent<Phases>(journal);
    off.SetActive(false);
    GameObject::Create("Disabled").AddComponent<Phases>(journal).SetEnabled(false);
    engine().SendApplicationPause(true);
    engine().SendApplicationPause(false);
    EXPECT_THAT(journal, ElementsAre("paused", "resumed"));
}

} // namespace
