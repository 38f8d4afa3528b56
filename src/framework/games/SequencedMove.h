#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <functional>

namespace engine {
class Component;
}

namespace Games::Common {

// Plays moves one after another in game time: a wait, then the move's start; the move ends when its end
// is reported (EndMove, from an animation's end event) or, should that never come, when its watchdog
// runs out, which logs an error, so a lost end cannot stall the game. Each end raises the move's
// callback; after the last move and a final wait the sequence raises its finish. A pause freezes the
// waits and the watchdog alike.
class SequencedMove {
public:
    // The watchdog gives a move this many times its expected length, and this much more.
    static constexpr double kWatchdogFactor = 2;
    static constexpr double kWatchdogMarginSeconds = 1;

    struct Timing {
        double beforeEachMove = 0;
        double afterLastMove = 0;
    };
    // Starts move `index` and answers the seconds it is expected to take.
    using StartMove = std::function<double(int index)>;
    using MoveEnded = std::function<void(int index)>;

    // Plays `count` moves; a sequence still playing is dropped first (its finish never comes).
    void Play(engine::Component& owner, int count, Timing timing, StartMove start, MoveEnded moveEnded,
              std::function<void()> finished);
    // The running move's end; an end reported while no move runs is ignored.
    void EndMove();
    void Stop();

    [[nodiscard]] bool isPlaying() const { return handle_.isRunning(); }
    [[nodiscard]] bool isMoving() const { return moving_ && isPlaying(); }
    // The moves started so far.
    [[nodiscard]] int startedMoves() const { return started_; }

private:
    engine::Routine Run(int count, Timing timing, StartMove start, MoveEnded moveEnded,
                        std::function<void()> finished);

    engine::Component* owner_ = nullptr;
    engine::RoutineHandle handle_;
    bool moving_ = false;
    bool ended_ = false;
    int started_ = 0;
};

} // namespace Games::Common
