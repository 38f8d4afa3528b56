/*
 * Once the catalog load ends, adds up the sizes of the label's uncached packages in one step, so
 * the sum is never taken twice.
 */
#include "engine/content/DownloadSizeOperation.h"

#include "engine/content/ContentCache.h"
#include "engine/content/ContentCatalogs.h"

namespace engine::content {

void DownloadSizeOperation::Advance() {
    if (!load_.Step()) return;
    if (!load_.succeeded()) return Fail(load_.error());
    for (const auto& package : ContentCatalogs::Current()->PackagesOf(label_))
        if (!ContentCache::IsCached(package)) result_ += package.size;
    Succeed();
}

} // namespace engine::content
