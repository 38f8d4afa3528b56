#pragma once

#include <string>

namespace engine {

// A call an animator state makes when its playback passes `normalizedTime` (0 = start, 1 = end of a
// pass): the method named `functionName` of the receivers on the animator's object.
struct AnimationEvent {
    std::string functionName;
    float normalizedTime = 0.0f;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;

    bool operator==(const AnimationEvent&) const = default;
};

} // namespace engine
