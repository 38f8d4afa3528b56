/*
 * Looks a state up by a linear scan, so the earliest of duplicate names wins.
 */
#include "engine/anim/AnimatorLayer.h"

namespace engine {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

} // namespace engine
