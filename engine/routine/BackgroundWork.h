#pragma once

#include "engine/time/Time.h"

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace engine {

// Work too long for one frame (parsing a large reply, writing a large file) on a thread of its own. A
// routine co_awaits the shared_ptr and resumes on the main thread in the first frame after the work
// ended, then takes its result. The work owns what it reads and may use the log and the file system,
// nothing else of the engine. Destroying the operation waits for the work to end. On the virtual clock
// (headless runs, tests) the work takes no game time: the first poll waits for it, so a run gives the
// same frames every time.
template <class T> class BackgroundWork {
public:
    template <class Work> static std::shared_ptr<BackgroundWork> Start(Work work) {
        auto operation = std::shared_ptr<BackgroundWork>(new BackgroundWork());
        operation->result_ = std::async(std::launch::async, std::move(work));
        return operation;
    }

    [[nodiscard]] bool isDone() const {
        if (Time::isVirtualClock()) result_.wait();
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The work's result, once; an exception it threw is thrown here.
    T Take() { return result_.get(); }

private:
    BackgroundWork() = default;

    std::future<T> result_;
};

} // namespace engine
