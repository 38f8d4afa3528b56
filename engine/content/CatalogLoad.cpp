/*
 * Tries the places a catalog can come from in order of cost and finishes in the first Step unless
 * the source has to be fetched.
 */
#include "engine/content/CatalogLoad.h"

#include "engine/content/ContentCache.h"
#include "engine/content/ContentCatalogs.h"
#include "engine/content/ContentDelivery.h"

namespace engine::content {

bool CatalogLoad::Step() {
    if (done_) return true;
    // A null fetch_ means memory and cache have not been ruled out yet; once a fetch runs, later
    // calls go straight to polling it.
    if (!fetch_) {
        if (ContentCatalogs::Current()) return done_ = true;
        if (auto cached = ContentCache::LoadCatalog()) {
            // This catalog was just read from the cache, so storing it again would gain nothing.
            ContentCatalogs::UseWithoutStoring(std::move(*cached));
            return done_ = true;
        }
        auto location = ContentDelivery::CatalogLocation();
        if (location.empty()) {
            ContentCatalogs::UseWithoutStoring(ContentCatalog{});
            return done_ = true;
        }
        fetch_ = std::make_unique<CatalogFetch>(std::move(location));
    }
    if (!fetch_->Step()) return false;
    done_ = true;
    if (fetch_->catalog())
        ContentCatalogs::Apply(std::move(*fetch_->catalog()));
    else
        error_ = fetch_->error();
    fetch_.reset();
    return true;
}

} // namespace engine::content
