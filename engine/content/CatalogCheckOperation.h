#pragma once

#include "engine/content/CatalogFetch.h"
#include "engine/content/CatalogLoad.h"
#include "engine/content/ContentOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::content {

// Asks the content source whether its catalog is newer (another version) than the one in use.
// The result names the catalogs to update: none, or the source's location. A newer catalog is kept
// until UpdateCatalogs applies it.
class CatalogCheckOperation : public ContentOperation {
public:
    [[nodiscard]] const std::vector<std::string>& result() const { return result_; }

protected:
    void Advance() override;

private:
    CatalogLoad load_;
    std::unique_ptr<CatalogFetch> fetch_;
    std::string location_;
    std::vector<std::string> result_;
};

} // namespace engine::content
