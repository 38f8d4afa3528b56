#pragma once

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The states of one Animator layer. A deque, so a state keeps its address as more are added.
struct AnimatorLayer {
    std::string name;
    std::deque<AnimatorState> states;
    // Index of the state the layer starts in (the first one added unless changed).
    int defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;

    // Index of the state, or -1.
    [[nodiscard]] int FindState(std::string_view stateName) const;
};

} // namespace engine
