/*
 * Runs over several frames: it makes sure some catalog is in use, then fetches the source's
 * catalog and parks it as pending when the versions differ.
 */
#include "engine/content/CatalogCheckOperation.h"

#include "engine/content/ContentCatalogs.h"
#include "engine/content/ContentDelivery.h"

namespace engine::content {

void CatalogCheckOperation::Advance() {
    if (!load_.Step()) return;
    if (!load_.succeeded()) return Fail(load_.error());
    if (!fetch_) {
        location_ = ContentDelivery::CatalogLocation();
        fetch_ = std::make_unique<CatalogFetch>(location_);
    }
    if (!fetch_->Step()) return;
    auto& fetched = fetch_->catalog();
    if (!fetched) return Fail(fetch_->error());
    const auto* current = ContentCatalogs::Current();
    // Versions are compared for equality only, so a source at "2" also counts as an update over a
    // current "3".
    if (!current || current->version() != fetched->version()) {
        ContentCatalogs::SetPending(std::move(*fetched));
        result_.push_back(location_);
    }
    fetch_.reset();
    Succeed();
}

} // namespace engine::content
