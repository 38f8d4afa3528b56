#pragma once

#include "engine/routine/PromiseBase.h"

#include <coroutine>
#include <utility>

namespace engine {

// A resumable routine without a value. Nothing runs until it is started with Component::StartRoutine or
// awaited inside another routine; destroying an unstarted Routine destroys its frame.
// A lambda that is a routine must not capture: the lambda object is gone once the call returns, so pass
// what it needs as parameters (they live in the frame):
//   owner.StartRoutine([](Panel& panel) -> Routine { co_await Seconds{1}; panel.Close(); }(*this));
// Await named values, not temporaries that own something: g++ 12 destroys such a temporary twice.
//   auto ready = Until{[&] { return done; }};  co_await ready;
class Routine {
public:
    class promise_type : public detail::PromiseBase {
    public:
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        void return_void() {}
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const { return handle_ && handle_.done(); }

    // For the engine: the frame, and handing its ownership to the scheduler.
    [[nodiscard]] Handle handle() const { return handle_; }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }
    // Rethrows what ended the routine, if anything did.
    void Result() const {
        if (handle_ && handle_.promise().exception()) std::rethrow_exception(handle_.promise().exception());
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

} // namespace engine
