/*
 * Builds transitions: a static function makes one with its destination and first condition or exit
 * time, and the chained members then refine it in place.
 */
#include "engine/anim/AnimatorTransition.h"

#include <utility>

namespace engine {

AnimatorTransition AnimatorTransition::OnTrigger(std::string destination, std::string trigger) {
    AnimatorTransition transition;
    transition.destinationState = std::move(destination);
    // The threshold is left at its default, as a trigger test just asks whether the value is
    // nonzero.
    transition.conditions.push_back({AnimatorCondition::Mode::Trigger, std::move(trigger)});
    return transition;
}

AnimatorTransition AnimatorTransition::OnBool(std::string destination, std::string parameter, bool value) {
    AnimatorTransition transition;
    transition.destinationState = std::move(destination);
    // With value false the transition waits for the parameter to be 0.
    const auto mode = value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot;
    transition.conditions.push_back({mode, std::move(parameter)});
    return transition;
}

AnimatorTransition AnimatorTransition::AtExitTime(std::string destination, float exitTime) {
    AnimatorTransition transition;
    transition.destinationState = std::move(destination);
    transition.hasExitTime = true;
    // No condition is added, so the exit time alone decides unless When adds one.
    transition.exitTime = exitTime;
    return transition;
}

AnimatorTransition& AnimatorTransition::When(AnimatorCondition condition) {
    conditions.push_back(std::move(condition));
    return *this;
}

AnimatorTransition& AnimatorTransition::StartingAt(float normalizedOffset) {
    offset = normalizedOffset;
    return *this;
}

} // namespace engine
