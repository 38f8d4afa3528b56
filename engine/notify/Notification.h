#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine::notify {

// What the app sends. Without a fire time it first fires one repeat interval after sending, or at
// once when it does not repeat.
struct Notification {
    std::string title;
    std::string text;
    std::optional<std::chrono::system_clock::time_point> fireTime;
    std::optional<std::chrono::milliseconds> repeatInterval;

    bool operator==(const Notification&) const = default;
};

} // namespace engine::notify
