/*
 * Checks coroutine routines run by a component: when each segment runs, what each kind of wait
 * does, and how a routine ends. A routine runs up to its first wait inside StartRoutine and is
 * then resumed by the frames that RunFrames plays. Most tests write what happens into a shared
 * journal and compare its whole order, and a guard object held as a local shows when a coroutine's
 * frame is destroyed. Tasks that return values, exceptions and nested routines are checked the
 * same way.
 */
#include "engine/routine/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Task.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Notes its destruction, to show a stopped routine's locals are released.
struct Guard {
    Journal* journal;
    std::string name;
    // The journal is reached through a pointer and must still exist whenever the coroutine holding
    // this guard is destroyed.
    ~Guard() { journal->push_back(name + " released"); }
};

// Adds nothing of its own; the tests need a component only because routines are started on one and
// belong to it.
class Owner : public Component {};

class RoutineTest : public support::EngineFixture {
public:
    void SetUp() override {
        // The base fixture is set up first, before any game object is created.
        EngineFixture::SetUp();
        object = &GameObject::Create("Holder");
        owner = &object->AddComponent<Owner>();
    }

    // Suspends once for each count. Steps(2) writes step 0 when started, step 1 in the first frame
    // and done in the second.
    Routine Steps(int count) {
        for (int i = 0; i < count; ++i) {
            journal.push_back("step " + std::to_string(i));
            co_await NextFrame{};
        }
        journal.push_back("done");
    }

    // The name is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait. The condition never holds, so this
    // routine ends only by being stopped.
    Routine Held(std::string name) {
        Guard guard{&journal, name};
        journal.push_back(name + " waits");
        co_await Until{[] { return false; }};
    }

    Journal journal;
    GameObject* object = nullptr;
    Owner* owner = nullptr;
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStartAndOneSegmentEachFrame) {
    auto handle = owner->StartRoutine(Steps(2));
    EXPECT_THAT(journal, ElementsAre("step 0"));
    EXPECT_TRUE(handle.isRunning());
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1"));
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("step 0", "step 1", "done"));
    EXPECT_FALSE(handle.isRunning());
}

struct WaitCase {
    const char* name;
    // A factory and not a finished routine, because the test starts the wait twice and each start
    // needs a coroutine of its own.
    std::function<Routine(int& resumed)> make;
    int framesAtFullSpeed; // frames after which it has resumed at time scale 1
    bool goesOnWhilePaused;
    // Lets the test framework print a case by its name instead of its raw bytes.
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class WaitUnderTimeScale : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitUnderTimeScale, ScaledWaitsFreezeAtZeroWhileRealTimeWaitsGoOn) {
    const auto& c = GetParam();
    int resumed = 0;
    Time::SetTimeScale(0.0f);
    owner->StartRoutine(c.make(resumed));
    // Five frames more than the wait needs at full speed, so a count still at zero means the wait
    // is frozen and not just late.
    RunFrames(c.framesAtFullSpeed + 5);
    EXPECT_EQ(resumed, c.goesOnWhilePaused ? 1 : 0);
    // A wait frozen in the first half would otherwise go on once the scale is 1 again, and raise
    // the same counter that the second half checks.
    owner->StopAllRoutines();

    Time::SetTimeScale(1.0f);
    resumed = 0;
    owner->StartRoutine(c.make(resumed));
    // Stopping one frame short and then running one more pins the resume to an exact frame,
    // neither early nor late.
    RunFrames(c.framesAtFullSpeed - 1);
    EXPECT_EQ(resumed, 0);
    RunFrames(1);
    EXPECT_EQ(resumed, 1);
}

// Frames last 1/60 s, so half a second takes 30 of them. At time scale 0 the game clock stands
// still, which holds Seconds and FixedStep, while RealSeconds and NextFrame do not depend on it.
INSTANTIATE_TEST_SUITE_P(
    Awaitables, WaitUnderTimeScale,
    ::testing::Values(WaitCase{"Seconds",
                               [](int& r) -> Routine {
                                   co_await Seconds{0.5};
                                   ++r;
                               },
                               30, false},
                      WaitCase{"RealSeconds",
                               [](int& r) -> Routine {
                                   co_await RealSeconds{0.5};
                                   ++r;
                               },
                               30, true},
                      // 1/60 s frames against 0.02 s steps: the first step falls in the second frame.
                      WaitCase{"FixedStep",
                               [](int& r) -> Routine {
                                   co_await FixedStep{};
                                   ++r;
                               },
                               2, false},
                      WaitCase{"NextFrame",
                               [](int& r) -> Routine {
                                   co_await NextFrame{};
                                   ++r;
                               },
                               1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, UntilAndPolledOperationsAreTestedRightAwayAndOnceAFrame) {
    // Awaiting a shared pointer to this type works through isDone alone, which is asked again in
    // later frames.
    struct Download {
        bool done = false;
        bool isDone() const { return done; }
    };
    auto download = std::make_shared<Download>();
    bool flag = true;
    // The lambda captures nothing and gets all it uses as parameters. Captures live in the lambda
    // object, a temporary gone after this statement, while parameters are kept in the coroutine's
    // frame.
    owner->StartRoutine([](Journal& j, bool& f, std::shared_ptr<Download> d) -> Routine {
        co_await Until{[&f] { return f; }};
        j.push_back("until passed at once");
        co_await d;
        j.push_back("download done");
    }(journal, flag, download));
    EXPECT_THAT(journal, ElementsAre("until passed at once"));
    RunFrames(3);
    download->done = true;
    // Setting the flag resumes nothing by itself; the routine notices in the next frame.
    EXPECT_EQ(journal.size(), 1u);
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("until passed at once", "download done"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRendering) {
    engine().AddFrameHook(FramePhase::Render, [this] { journal.push_back("render"); });
    owner->StartRoutine([](Journal& j) -> Routine {
        co_await EndOfFrame{};
        j.push_back("end of frame");
        // This wait begins at the end of the first frame and must not be satisfied by that same
        // moment, hence a second render comes before the last entry.
        co_await EndOfFrame{};
        j.push_back("end of next frame");
    }(journal));
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("render", "end of frame", "render", "end of next frame"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesAndReleasesTheirLocals) {
    auto handle = owner->StartRoutine(Held("held"));
    owner->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(handle.isRunning()) << "disabling the component does not stop its routines";
    EXPECT_THAT(journal, ElementsAre("held waits"));

    // Unlike disabling the component, this destroys the coroutine before SetActive returns: the
    // guard's entry is there without another frame.
    object->SetActive(false);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_THAT(journal, ElementsAre("held waits", "held released"));

    support::LogCapture log;
    // A start on an inactive object gives back a handle that is not running and logs an error; it
    // does not throw.
    EXPECT_FALSE(owner->StartRoutine(Held("refused")).isRunning());
    EXPECT_TRUE(log.HasError("inactive"));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesOnly) {
    auto& other = GameObject::Create("Other").AddComponent<Owner>();
    owner->StartRoutine(Held("mine"));
    auto survivor = other.StartRoutine(Held("theirs"));
    Destroy(*owner);
    // The frame gives the destruction time to take effect before the journal is checked. The other
    // routine belongs to a component on another object and goes on.
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("mine waits", "theirs waits", "mine released"));
    EXPECT_TRUE(survivor.isRunning());
}

TEST_F(RoutineTest, AwaitedRoutineRunsUnderTheOuterOwner) {
    auto handle = owner->StartRoutine([](RoutineTest& t) -> Routine {
        Guard guard{&t.journal, "outer"};
        // When the inner routine ends, the outer one goes on in the same frame, so done, inner
        // returned and inner waits all appear after one RunFrames.
        co_await t.Steps(1);
        t.journal.push_back("inner returned");
        co_await t.Held("inner");
    }(*this));
    EXPECT_THAT(journal, ElementsAre("step 0"));
    RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("step 0", "done", "inner returned", "inner waits"));

    // Stopping the outer handle also ends the routine it is waiting for, and the inner one's
    // locals are released before the outer's.
    owner->StopRoutine(handle);
    EXPECT_THAT(journal, ElementsAre("step 0", "done", "inner returned", "inner waits", "inner released",
                                     "outer released"));
}

TEST_F(RoutineTest, TaskHandsItsValueToTheAwaiter) {
    auto twice = [](int v) -> Task<int> {
        co_await NextFrame{};
        co_return v * 2;
    };
    int result = 0;
    // The factory is passed by value, so the coroutine holds its own copy across the waits.
    owner->StartRoutine([](auto make, int& out) -> Routine {
        Task<int> pending = make(20);
        int first = co_await pending;
        out = first + co_await make(1);
    }(twice, result));
    // Each task takes one frame. After the first, 40 is held in the coroutine but nothing is
    // written out yet; the second adds 2 and gives 42.
    RunFrames(1);
    EXPECT_EQ(result, 0);
    RunFrames(1);
    EXPECT_EQ(result, 42);
}

TEST_F(RoutineTest, TaskMayBeStartedOnItsOwn) {
    bool ran = false;
    // A task can be started like a routine; its value then has no awaiter, and the handle tells
    // only whether it is running.
    auto handle = owner->StartRoutine([](bool& r) -> Task<bool> {
        co_await NextFrame{};
        r = true;
        co_return true;
    }(ran));
    EXPECT_TRUE(handle.isRunning());
    RunFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutine) {
    auto failing = []() -> Task<int> {
        co_await NextFrame{};
        throw std::runtime_error("upload refused");
    };
    support::LogCapture log;
    std::string caught;
    owner->StartRoutine([](auto make, std::string& out) -> Routine {
        try {
            // The exception thrown in the task comes out of this co_await, so an ordinary catch
            // around it works.
            co_await make();
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    }(failing, caught));
    auto uncaught = owner->StartRoutine([](auto make) -> Routine { co_await make(); }(failing));
    auto bystander = owner->StartRoutine(Steps(3));
    RunFrames(2);
    EXPECT_EQ(caught, "upload refused");
    EXPECT_FALSE(uncaught.isRunning());
    EXPECT_TRUE(log.HasError("upload refused"));
    // One error for two failures: the exception that was caught is not logged, only the one that
    // left its routine.
    EXPECT_EQ(log.errors().size(), 1u);
    // Steps(3) needs three frames, so after two it must still be waiting if the failures beside it
    // did no harm.
    EXPECT_TRUE(bystander.isRunning());
}

TEST_F(RoutineTest, ThrowingConditionFailsInsideTheRoutine) {
    bool armed = false;
    std::string caught;
    owner->StartRoutine([](bool& a, std::string& out) -> Routine {
        try {
            // The condition is false when first tested and throws only on a later test, in a
            // frame. The exception still has to surface at this co_await for the catch to see it.
            co_await Until{[&a]() -> bool {
                if (a) throw std::runtime_error("sensor broke");
                return false;
            }};
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(armed, caught));
    armed = true;
    RunFrames(1);
    EXPECT_EQ(caught, "sensor broke");
}

TEST_F(RoutineTest, RoutineNeverStartedReleasesItsFrame) {
    auto token = std::make_shared<int>(0);
    {
        auto unused = [](std::shared_ptr<int> held) -> Routine {
            co_await NextFrame{};
            (void)held;
        }(token);
        // One count is the token here, the other the parameter kept in the coroutine's frame
        // although no part of its body has run.
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnObject) {
    auto handle = owner->StartRoutine([](GameObject& o, Journal& j) -> Routine {
        Guard guard{&j, "self"};
        co_await NextFrame{};
        // The routine is running at this point, so its frame cannot be destroyed under it. It goes
        // on to the next wait and is released there; the line after that wait is not reached.
        o.SetActive(false);
        j.push_back("went on to the next wait");
        co_await NextFrame{};
        j.push_back("never");
    }(*object, journal));
    RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("went on to the next wait", "self released"));
    EXPECT_FALSE(handle.isRunning());
}

} // namespace
