#include "engine/routine/BackgroundWork.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

class Owner : public Component {};

// Without an Engine, time reads as a real clock: the poll does not wait for the work.
TEST(BackgroundWork, OnTheRealClockAPollDoesNotWaitAndTheResultComesOnce) {
    std::promise<void> release;
    auto released = release.get_future().share();
    auto work = BackgroundWork<std::string>::Start([released] {
        released.wait();
        return std::string("parsed");
    });
    EXPECT_FALSE(work->isDone());
    release.set_value();
    while (!work->isDone()) {
    }
    EXPECT_EQ(work->Take(), "parsed");
}

TEST(BackgroundWork, AnExceptionOfTheWorkReachesTheTaker) {
    auto work = BackgroundWork<int>::Start([]() -> int { throw std::runtime_error("damaged"); });
    while (!work->isDone()) {
    }
    EXPECT_THROW(work->Take(), std::runtime_error);
}

class BackgroundWorkOnTheVirtualClock : public support::EngineFixture {};

// Headless runs stay repeatable: the routine goes on in the frame that started the work, however long
// the work took.
TEST_F(BackgroundWorkOnTheVirtualClock, TheWorkTakesNoGameTime) {
    auto& owner = GameObject::Create("Holder").AddComponent<Owner>();
    std::atomic<bool> finished = false;
    std::int64_t resumedAt = 0;
    const auto startedAt = Time::frameCount();
    owner.StartRoutine([](std::atomic<bool>& done, std::int64_t& frame) -> Routine {
        auto work = BackgroundWork<int>::Start([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return 7;
        });
        co_await work;
        frame = Time::frameCount();
        done = work->Take() == 7;
    }(finished, resumedAt));
    RunFrames(2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(resumedAt, startedAt);
}

} // namespace
