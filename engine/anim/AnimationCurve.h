#pragma once

#include "engine/anim/Keyframe.h"

#include <vector>

namespace engine {

// A curve through keyframes, cubic Hermite between neighbours and held flat before the first key
// and after the last one.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow start, slow finish.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

    // The index of the new key, or -1 (nothing added) when a key already has that time.
    int AddKey(Keyframe key);
    void RemoveKey(int index);
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    [[nodiscard]] int length() const { return static_cast<int>(keys_.size()); }

private:
    static float Interpolate(const Keyframe& from, const Keyframe& to, float time);

    std::vector<Keyframe> keys_;
};

} // namespace engine
