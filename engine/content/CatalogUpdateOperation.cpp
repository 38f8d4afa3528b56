/*
 * Takes over the pending catalog within a single step when there is one, and otherwise polls a
 * fetch over several frames before applying its result.
 */
#include "engine/content/CatalogUpdateOperation.h"

#include "engine/content/ContentCatalogs.h"
#include "engine/content/ContentDelivery.h"

namespace engine::content {

void CatalogUpdateOperation::Advance() {
    if (catalogs_.empty()) return Succeed();
    if (!fetch_) {
        if (const auto* pending = ContentCatalogs::Pending()) {
            // Applies a copy before clearing, since pending points at the very object that
            // SetPending destroys.
            ContentCatalogs::Apply(*pending);
            ContentCatalogs::SetPending(std::nullopt);
            return Succeed();
        }
        fetch_ = std::make_unique<CatalogFetch>(ContentDelivery::CatalogLocation());
    }
    if (!fetch_->Step()) return;
    auto& fetched = fetch_->catalog();
    if (!fetched) return Fail(fetch_->error());
    ContentCatalogs::Apply(std::move(*fetched));
    fetch_.reset();
    Succeed();
}

} // namespace engine::content
