/*
 * Keeps one lookup function for the whole program and answers size queries through it.
 */
#include "engine/ui/SpriteSizes.h"

namespace engine::ui {

namespace {
SpriteSizes::Lookup& CurrentLookup() {
    // Built on first use, so it exists whichever caller comes first.
    static SpriteSizes::Lookup lookup;
    return lookup;
}
} // namespace

void SpriteSizes::SetLookup(Lookup lookup) {
    CurrentLookup() = std::move(lookup);
}

std::optional<Vector2> SpriteSizes::NativeSize(std::string_view sprite) {
    const Lookup& lookup = CurrentLookup();
    if (!lookup || sprite.empty()) return std::nullopt;
    return lookup(sprite);
}

} // namespace engine::ui
