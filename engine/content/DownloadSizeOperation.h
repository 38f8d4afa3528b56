#pragma once

#include "engine/content/CatalogLoad.h"
#include "engine/content/ContentOperation.h"

#include <string>

namespace engine::content {

// Bytes of a label's packages that are not yet on the device (0 for a label the catalog lacks).
class DownloadSizeOperation : public ContentOperation {
public:
    explicit DownloadSizeOperation(std::string label) : label_(std::move(label)) {}

    [[nodiscard]] long long result() const { return result_; }

protected:
    void Advance() override;

private:
    std::string label_;
    CatalogLoad load_;
    long long result_ = 0;
};

} // namespace engine::content
