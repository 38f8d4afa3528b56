#pragma once

#include <string>

namespace engine {

// The clip a layer's current state plays.
struct AnimatorClipInfo {
    std::string clipName;
    float length = 0.0f;
    float weight = 1.0f;
};

} // namespace engine
