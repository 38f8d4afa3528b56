#include "framework/games/SequencedMove.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <string>

namespace Games::Common {

void SequencedMove::Play(engine::Component& owner, int count, Timing timing, StartMove start,
                         MoveEnded moveEnded, std::function<void()> finished) {
    Stop();
    owner_ = &owner;
    handle_ =
        owner.StartRoutine(Run(count, timing, std::move(start), std::move(moveEnded), std::move(finished)));
}

void SequencedMove::EndMove() {
    if (moving_) ended_ = true;
}

void SequencedMove::Stop() {
    if (owner_ && handle_.isRunning()) owner_->StopRoutine(handle_);
    handle_ = {};
    moving_ = ended_ = false;
    started_ = 0;
}

engine::Routine SequencedMove::Run(int count, Timing timing, StartMove start, MoveEnded moveEnded,
                                   std::function<void()> finished) {
    for (int index = 0; index < count; ++index) {
        co_await engine::Seconds{timing.beforeEachMove};
        ended_ = false;
        moving_ = true;
        ++started_;
        const double expected = start ? start(index) : 0;
        const double giveUpAt = engine::Time::time() + expected * kWatchdogFactor + kWatchdogMarginSeconds;
        while (!ended_ && engine::Time::time() < giveUpAt)
            co_await engine::NextFrame{};
        if (!ended_) engine::Log::Error("第 " + std::to_string(index + 1) + " 段移動沒有結束事件，強制結束");
        moving_ = ended_ = false;
        if (moveEnded) moveEnded(index);
    }
    co_await engine::Seconds{timing.afterLastMove};
    if (finished) finished();
}

} // namespace Games::Common
