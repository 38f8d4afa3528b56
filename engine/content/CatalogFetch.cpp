/*
 * Starts the download in the constructor and turns its bytes into a catalog on the Step that finds
 * it finished, leaving either a catalog or an error text behind.
 */
#include "engine/content/CatalogFetch.h"

namespace engine::content {

CatalogFetch::CatalogFetch(std::string location) : location_(std::move(location)) {
    // Without a source the fetch is done at once and fetch_ stays null, so Step has to test done_
    // before touching it.
    if (location_.empty()) {
        catalog_ = ContentCatalog{};
        done_ = true;
    } else {
        fetch_ = std::make_unique<ContentFetch>(location_, kTimeoutSeconds);
    }
}

bool CatalogFetch::Step() {
    if (done_) return true;
    if (!fetch_->Step()) return false;
    done_ = true;
    if (!fetch_->succeeded()) {
        error_ = "content catalog: " + fetch_->error();
    } else {
        auto parsed = ContentCatalog::Parse(fetch_->bytes(), location_);
        if (parsed.value)
            catalog_ = std::move(parsed.value);
        else
            error_ = parsed.error + " (" + location_ + ")";
    }
    fetch_.reset();
    return true;
}

} // namespace engine::content
