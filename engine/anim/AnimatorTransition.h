#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <string>
#include <vector>

namespace engine {

// A change of state. Without an exit time it is taken as soon as its conditions hold; with one, when
// playback reaches exitTime (normalized; each pass of a looping state) while they hold. Transitions
// are instant: the destination starts at `offset` (normalized).
struct AnimatorTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float offset = 0.0f;
    // For transitions from any state: whether one may restart the state that is playing.
    bool canTransitionToSelf = true;

    static AnimatorTransition OnTrigger(std::string destination, std::string trigger);
    static AnimatorTransition OnBool(std::string destination, std::string parameter, bool value);
    static AnimatorTransition AtExitTime(std::string destination, float exitTime = 1.0f);

    AnimatorTransition& When(AnimatorCondition condition);
    AnimatorTransition& StartingAt(float normalizedOffset);
};

} // namespace engine
