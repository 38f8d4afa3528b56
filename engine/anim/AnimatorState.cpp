/*
 * Fills in a state through chained calls, each of which changes the state in place and returns it.
 * Events, transitions and tweens are appended in call order and not sorted.
 */
#include "engine/anim/AnimatorState.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimatorState& AnimatorState::Looping(bool looping) {
    loop = looping;
    return *this;
}

AnimatorState& AnimatorState::WithClip(std::string clip) {
    clipName = std::move(clip);
    return *this;
}

AnimatorState& AnimatorState::AddEvent(std::string functionName, float normalizedTime) {
    AnimationEvent event;
    event.functionName = std::move(functionName);
    event.normalizedTime = normalizedTime;
    return AddEvent(std::move(event));
}

AnimatorState& AnimatorState::AddEvent(AnimationEvent event) {
    // Both AddEvent overloads end up here, so a time of 1.4 is stored as 1 and -0.2 as 0.
    event.normalizedTime = std::clamp(event.normalizedTime, 0.0f, 1.0f);
    events.push_back(std::move(event));
    return *this;
}

AnimatorState& AnimatorState::AddTransition(AnimatorTransition transition) {
    transitions.push_back(std::move(transition));
    return *this;
}

AnimatorState& AnimatorState::AddTween(StateTween tween) {
    tweens.push_back(std::move(tween));
    return *this;
}

} // namespace engine
