#pragma once

namespace engine {

// One key of an AnimationCurve; tangents are slopes (value per unit of time). An infinite tangent
// makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

} // namespace engine
