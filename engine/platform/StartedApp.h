#pragma once

#include <string>

namespace engine::platform {

// An app the desktop stand-in was asked to start.
struct StartedApp {
    std::string packageName;
    std::string jsonParameters;

    bool operator==(const StartedApp&) const = default;
};

} // namespace engine::platform
