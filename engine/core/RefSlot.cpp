/*
 * Copying carries the remap function along and enlists the new slot; destruction delists it, so no
 * scope keeps a dangling pointer.
 */
#include "engine/core/RefSlot.h"

#include "engine/core/RefRemapScope.h"

namespace engine {

RefSlot::~RefSlot() {
    RefRemapScope::Delist(*this);
}

RefSlot::RefSlot(const RefSlot& other) : remap_(other.remap_) {
    RefRemapScope::Enlist(*this);
}

RefSlot& RefSlot::operator=(const RefSlot& other) {
    remap_ = other.remap_;
    RefRemapScope::Enlist(*this);
    return *this;
}

} // namespace engine
