/*
 * Downloads a label's packages as a small state machine that each Advance moves on. It waits for
 * the catalog, plans once which packages are missing, fetches those one at a time, then loads the
 * whole set. With nothing missing it goes from plan to result in a single step.
 */
#include "engine/content/DownloadOperation.h"

#include "engine/content/ContentCache.h"
#include "engine/content/ContentCatalogs.h"
#include "engine/core/Log.h"

namespace engine::content {

void DownloadOperation::Advance() {
    if (!load_.Step()) return;
    if (!load_.succeeded()) return Fail(load_.error());
    // A second plan would list the missing packages and add their sizes to the total twice.
    if (!planned_) Plan();
    // False means either still fetching or already failed; both end this step.
    if (!FetchMissing()) return;
    LoadAll();
}

void DownloadOperation::Plan() {
    planned_ = true;
    packages_ = ContentCatalogs::Current()->PackagesOf(label_);
    for (const auto& package : packages_) {
        if (ContentCache::IsCached(package)) continue;
        missing_.push_back(package);
        total_ += package.size;
    }
}

bool DownloadOperation::FetchMissing() {
    if (next_ == missing_.size()) return true;
    const auto& package = missing_[next_];
    if (!fetch_) fetch_ = std::make_unique<ContentFetch>(package.url, kPackageTimeoutSeconds);
    if (!fetch_->Step()) return false;
    // Moving the fetch out leaves fetch_ empty, so it can hold the next package's fetch.
    auto fetch = std::move(fetch_);
    if (!fetch->succeeded()) {
        Fail("package \"" + package.name + "\": " + fetch->error());
        return false;
    }
    if (auto problem = ContentCache::Verify(package, fetch->bytes()); !problem.empty()) {
        Fail(problem + " (" + package.url + "); it is not kept");
        return false;
    }
    if (!ContentCache::Store(package, fetch->bytes())) {
        Fail("package \"" + package.name + "\" could not be stored in " + ContentCache::Folder().string());
        return false;
    }
    Log::Info("Content: downloaded \"" + package.name + "\" (" + std::to_string(package.size) + " bytes)");
    // Progress moves by whole packages: with 30 and 70 bytes missing, it reads 30 of 100 once the
    // first is stored.
    downloaded_ += package.size;
    if (++next_ < missing_.size())
        fetch_ = std::make_unique<ContentFetch>(missing_[next_].url, kPackageTimeoutSeconds);
    return next_ == missing_.size();
}

void DownloadOperation::LoadAll() {
    std::vector<ContentPackage> loaded;
    for (const auto& package : packages_) {
        // Checked again for every package, since a file cached at planning time may have gone
        // during the downloads.
        if (!ContentCache::IsCached(package))
            return Fail("package \"" + package.name +
                        "\" is not on the device or no longer matches its hash");
        loaded.push_back({package.name, ContentCache::PackagePath(package), package.size, package.sha256});
    }
    result_ = std::move(loaded);
    Succeed();
}

} // namespace engine::content
