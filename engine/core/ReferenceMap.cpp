/*
 * Records which copy belongs to which original, keying components by the address of the complete
 * object.
 */
#include "engine/core/ReferenceMap.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void ReferenceMap::Add(const GameObject& original, GameObject& copy) {
    objects_[&original] = &copy;
}

void ReferenceMap::Add(const Component& original, Component& copy) {
    // A component's address differs from one base class to another; this cast gives the start of
    // the complete object, so lookups through an interface pointer meet the same key.
    components_[dynamic_cast<const void*>(&original)] = &copy;
}

GameObject* ReferenceMap::CopyOf(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* ReferenceMap::CopyOf(const Component* original) const {
    return original ? CopyOfMostDerived(dynamic_cast<const void*>(original)) : nullptr;
}

Component* ReferenceMap::CopyOfMostDerived(const void* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

} // namespace engine
