#pragma once

#include <string>

namespace engine::platform {

// A short message over the screen; times are the engine's unscaled seconds.
struct Toast {
    std::string text;
    double shownAt = 0;
    double expiresAt = 0;
};

} // namespace engine::platform
