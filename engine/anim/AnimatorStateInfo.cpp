/*
 * Matches a state name, bare or qualified by its layer, without building a joined string.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    // The length is compared first, which keeps the index of the dot in range.
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

} // namespace engine
