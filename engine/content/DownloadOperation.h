#pragma once

#include "engine/content/CatalogLoad.h"
#include "engine/content/CatalogPackage.h"
#include "engine/content/ContentFetch.h"
#include "engine/content/ContentOperation.h"
#include "engine/content/ContentPackage.h"
#include "engine/content/DownloadStatus.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::content {

// Fetches the label's packages that are not on the device, one after another, keeps each that
// matches its size and hash, then loads every package of the label. The first package that fails
// (unreachable, or corrupted: another size or hash) fails the operation and is not kept.
class DownloadOperation : public ContentOperation {
public:
    static constexpr double kPackageTimeoutSeconds = 600;

    explicit DownloadOperation(std::string label) : label_(std::move(label)) {}

    [[nodiscard]] DownloadStatus downloadStatus() const { return {downloaded_, total_, isDone()}; }
    // The label's packages in catalog order, once succeeded.
    [[nodiscard]] const std::vector<ContentPackage>& result() const { return result_; }

protected:
    void Advance() override;

private:
    void Plan();
    // True once every missing package is stored.
    bool FetchMissing();
    void LoadAll();

    std::string label_;
    CatalogLoad load_;
    bool planned_ = false;
    std::vector<CatalogPackage> packages_;
    std::vector<CatalogPackage> missing_;
    std::size_t next_ = 0;
    std::unique_ptr<ContentFetch> fetch_;
    long long downloaded_ = 0;
    long long total_ = 0;
    std::vector<ContentPackage> result_;
};

} // namespace engine::content
