#pragma once

#include "engine/content/ContentCatalog.h"

#include <optional>

namespace engine::content {

// The content service's catalogs in memory: the one in use and one fetched by an update check that
// waits to be applied.
class ContentCatalogs {
public:
    [[nodiscard]] static const ContentCatalog* Current();
    // Also kept in the cache, so the next run starts from it.
    static void Apply(ContentCatalog catalog);
    static void UseWithoutStoring(ContentCatalog catalog);

    [[nodiscard]] static const ContentCatalog* Pending();
    static void SetPending(std::optional<ContentCatalog> catalog);

    static void Reset();
};

} // namespace engine::content
