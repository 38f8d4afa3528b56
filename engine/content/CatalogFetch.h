#pragma once

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentFetch.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::content {

// Fetches and parses the catalog at the content source. No source set means an empty catalog.
class CatalogFetch {
public:
    static constexpr double kTimeoutSeconds = 30;

    explicit CatalogFetch(std::string location);

    // True once done.
    bool Step();
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] std::optional<ContentCatalog>& catalog() { return catalog_; }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    std::string location_;
    std::unique_ptr<ContentFetch> fetch_;
    std::optional<ContentCatalog> catalog_;
    std::string error_;
    bool done_ = false;
};

} // namespace engine::content
