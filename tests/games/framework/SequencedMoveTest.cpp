/*
 * Plays a sequence of three moves and records the callbacks as text, so one comparison checks both
 * their order and their number. The sequence waits, calls the start callback, then holds until
 * EndMove reports the end or the watchdog gives up; after the last end it calls the finish
 * callback. The watchdog counts game time, so a time scale of 0 stops it.
 */
#include "framework/games/SequencedMove.h"
#include "framework/games/AnimationEvent.h"

#include "support/GameSessionFixture.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Games::Common::SequencedMove;

class SequencedMoveTest : public support::GameSessionFixture {
protected:
    engine::Component& Owner() {
        return NewScene().CreateRoot("Owner").AddComponent<Games::Common::AnimationEvent>();
    }
    // Plays three moves of 1 s each, recording starts and ends with their game times.
    void PlayThree(engine::Component& owner) {
        moves.Play(
            owner, 3, {0.3, 0.5},
            [this](int index) {
                events.push_back("start " + std::to_string(index));
                startedAt.push_back(engine::Time::time());
                // The start callback returns the expected length of the move in seconds, from
                // which the watchdog's limit follows.
                return 1.0;
            },
            [this](int index) { events.push_back("end " + std::to_string(index)); },
            [this] {
                events.emplace_back("finished");
                finishedAt = engine::Time::time();
            });
    }
    SequencedMove moves;
    std::vector<std::string> events;
    std::vector<double> startedAt;
    double finishedAt = -1;
};

TEST_F(SequencedMoveTest, EachReportedEndRaisesItsCallbackAndStartsTheNextMoveAfterTheWait) {
    auto& owner = Owner();
    const double begin = engine::Time::time();
    PlayThree(owner);
    moves.EndMove(); // no move runs yet: ignored
    RunSeconds(0.35);
    ASSERT_EQ(events, (std::vector<std::string>{"start 0"}));
    EXPECT_TRUE(moves.isMoving());
    for (int i = 0; i < 3; ++i) {
        RunSeconds(0.2);
        moves.EndMove();
        RunSeconds(0.35);
    }
    RunSeconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"start 0", "end 0", "start 1", "end 1", "start 2", "end 2",
                                                "finished"}));
    ASSERT_EQ(startedAt.size(), 3u);
    EXPECT_NEAR(startedAt[0] - begin, 0.3, 2.0 / 60);
    // The first move starts at 0.3 s and EndMove comes at 0.35 + 0.2 = 0.55 s, which is 0.25 s
    // into the move; the next wait adds 0.3.
    EXPECT_NEAR(startedAt[1] - startedAt[0], 0.25 + 0.3, 3.0 / 60);
    EXPECT_FALSE(moves.isPlaying());
    EXPECT_EQ(moves.startedMoves(), 3);
}

TEST_F(SequencedMoveTest, AMoveWhoseEndNeverComesIsEndedByTheWatchdogWhichAPauseFreezes) {
    auto& owner = Owner();
    PlayThree(owner);
    RunSeconds(0.4);
    engine::Time::SetTimeScale(0);
    // Far beyond the 3 s limit of a move, but with the time scale at 0 none of it counts.
    RunSeconds(30);
    EXPECT_EQ(events, (std::vector<std::string>{"start 0"}));
    engine::Time::SetTimeScale(1);
    // Each move is allowed twice its second and one more; the whole sequence still ends.
    RunSeconds(3 * (0.3 + 1 * SequencedMove::kWatchdogFactor + SequencedMove::kWatchdogMarginSeconds) + 0.6);
    EXPECT_EQ(events.back(), "finished");
    // Three starts, three ends and one finish.
    EXPECT_EQ(events.size(), 7u);
    EXPECT_TRUE(log.HasError("沒有結束事件"));
}

TEST_F(SequencedMoveTest, StoppingDropsTheSequenceWithoutItsFinish) {
    auto& owner = Owner();
    PlayThree(owner);
    RunSeconds(0.4);
    moves.Stop();
    moves.EndMove();
    // Longer than the stopped move's watchdog limit, so an end raised late would show up here.
    RunSeconds(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start 0"}));
    EXPECT_FALSE(moves.isMoving());
}

} // namespace
