#pragma once

namespace engine::ui {

// Run-time state of a component (a drag in progress, an open list) that a copy made by Instantiate
// must not inherit: copying yields a fresh value.
template <typename T> class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) : value_{} {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    NotCopied& operator=(const T& value) {
        value_ = value;
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

} // namespace engine::ui
