#pragma once

#include <cstdint>
#include <string>

namespace engine::platform {

// A call of a receiver method by name, as the native side sends it. A deep link names no method:
// the receiver's route for the URL's scheme picks it when it is delivered.
struct BridgeMessage {
    std::string method;
    std::string argument;
    bool deepLink = false;
    // The frame it was sent in; it is delivered in a later one.
    std::int64_t sentInFrame = 0;
};

} // namespace engine::platform
