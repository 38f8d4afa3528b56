#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer is playing. normalizedTime counts passes: 0.5 is half way through the first, 2.25 a
// quarter into the third pass of a looping state; a finished state that does not loop stays at 1 or
// more.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    std::string tag;
    float normalizedTime = 0.0f;
    // Seconds of one pass at speed 1.
    float length = 0.0f;
    // The state's own speed, and the product of the animator's, the state's and its speed parameter.
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // Matches the state's name or "Layer.State".
    [[nodiscard]] bool IsName(std::string_view stateName) const;
    [[nodiscard]] bool IsTag(std::string_view stateTag) const { return !tag.empty() && tag == stateTag; }
};

} // namespace engine
