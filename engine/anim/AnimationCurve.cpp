/*
 * Evaluates a curve through keyframes, with a cubic between neighbours shaped by their tangents
 * and the end values held outside the range. The constructor sorts the keys by time and AddKey
 * inserts in order, which the binary search in Evaluate depends on.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so a single key gives a constant curve.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails every comparison, so unchecked it would send the search to end(), which is then
    // dereferenced.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`; the one before it starts the segment.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // Time lies strictly between the first and last key here, so next is neither begin() nor
    // end().
    return Interpolate(*(next - 1), *next, time);
}

float AnimationCurve::Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either side makes a step: the earlier value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite weights: halfway, with flat tangents, values 0 and 10 give 5.
    const float startWeight = 2 * s3 - 3 * s2 + 1;
    const float startSlopeWeight = s3 - 2 * s2 + s;
    const float endWeight = -2 * s3 + 3 * s2;
    const float endSlopeWeight = s3 - s2;
    return startWeight * from.value + startSlopeWeight * from.outTangent * span + endWeight * to.value +
           endSlopeWeight * to.inTangent * span;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
    // A key at an occupied time is refused with -1 and the curve stays unchanged.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

} // namespace engine
