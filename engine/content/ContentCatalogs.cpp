/*
 * Holds the current and the pending catalog in one process-wide state that the content operations
 * share. The pointers handed out lead into that state, so they should be used at once and not kept
 * across a call that replaces or resets a catalog.
 */
#include "engine/content/ContentCatalogs.h"

#include "engine/content/ContentCache.h"

namespace engine::content {
namespace {

struct State {
    std::optional<ContentCatalog> current;
    std::optional<ContentCatalog> pending;
};

State& state() {
    static State instance;
    return instance;
}

} // namespace

const ContentCatalog* ContentCatalogs::Current() {
    return state().current ? &*state().current : nullptr;
}

void ContentCatalogs::Apply(ContentCatalog catalog) {
    // Stored first, because the next line moves the catalog's contents away.
    ContentCache::StoreCatalog(catalog);
    state().current = std::move(catalog);
}

void ContentCatalogs::UseWithoutStoring(ContentCatalog catalog) {
    state().current = std::move(catalog);
}

const ContentCatalog* ContentCatalogs::Pending() {
    return state().pending ? &*state().pending : nullptr;
}

void ContentCatalogs::SetPending(std::optional<ContentCatalog> catalog) {
    state().pending = std::move(catalog);
}

// Clears memory only; the catalog stored in the cache stays and can be loaded again.
void ContentCatalogs::Reset() {
    state() = State{};
}

} // namespace engine::content
