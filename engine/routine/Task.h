#pragma once

#include "engine/routine/PromiseBase.h"

#include <coroutine>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

// A resumable routine that produces a value: `T value = co_await SomeTask();` inside another routine.
// Like Routine it starts only when awaited and runs under the awaiting routine's owner.
template <typename T> class Task {
public:
    class promise_type : public detail::PromiseBase {
    public:
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        template <typename U> void return_value(U&& value) { value_.emplace(std::forward<U>(value)); }
        std::optional<T>& value() { return value_; }

    private:
        std::optional<T> value_;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool done() const { return handle_ && handle_.done(); }
    [[nodiscard]] Handle handle() const { return handle_; }

    // The produced value (moved out); rethrows what ended the task.
    T Result() {
        if (!handle_) throw std::logic_error("awaited an empty Task");
        auto& promise = handle_.promise();
        if (promise.exception()) std::rethrow_exception(promise.exception());
        if (!promise.value()) throw std::logic_error("Task ended without a value");
        return std::move(*promise.value());
    }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

} // namespace engine
