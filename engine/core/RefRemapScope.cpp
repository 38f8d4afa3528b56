#include "engine/core/RefRemapScope.h"

#include "engine/core/RefSlot.h"

#include <vector>

namespace engine {

namespace {
thread_local RefRemapScope* current = nullptr;
}

RefRemapScope::RefRemapScope() : outer_(current) {
    current = this;
}

RefRemapScope::~RefRemapScope() {
    current = outer_;
}

void RefRemapScope::RemapAll(const ReferenceMap& map) {
    // Remapping copies no Ref, but a slot list taken first keeps the walk safe whatever it does.
    const std::vector<RefSlot*> slots(slots_.begin(), slots_.end());
    slots_.clear();
    for (auto* slot : slots)
        slot->Remap(map);
}

void RefRemapScope::Enlist(RefSlot& slot) {
    if (current) current->slots_.insert(&slot);
}

void RefRemapScope::Delist(RefSlot& slot) {
    for (auto* scope = current; scope; scope = scope->outer_)
        scope->slots_.erase(&slot);
}

} // namespace engine
