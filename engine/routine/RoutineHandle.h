#pragma once

#include "engine/routine/RoutineRun.h"

#include <memory>

namespace engine {

// Refers to a started routine without keeping it alive; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

    [[nodiscard]] bool isRunning() const {
        auto run = run_.lock();
        return run && run->running();
    }
    [[nodiscard]] std::shared_ptr<detail::RoutineRun> run() const { return run_.lock(); }

private:
    std::weak_ptr<detail::RoutineRun> run_;
};

} // namespace engine
