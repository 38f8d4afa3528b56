#pragma once

#include "engine/content/CatalogFetch.h"
#include "engine/content/ContentOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::content {

// Applies the catalog that an update check found newer (fetching the source's when no check kept
// one) and stores it, so later runs start from it. Nothing to do for an empty list.
class CatalogUpdateOperation : public ContentOperation {
public:
    explicit CatalogUpdateOperation(std::vector<std::string> catalogs) : catalogs_(std::move(catalogs)) {}

protected:
    void Advance() override;

private:
    std::vector<std::string> catalogs_;
    std::unique_ptr<CatalogFetch> fetch_;
};

} // namespace engine::content
