#pragma once

#include "engine/content/CatalogFetch.h"

#include <memory>
#include <string>

namespace engine::content {

// Makes sure the content service has a catalog to work from: the one in memory, else the one applied
// last (kept in the cache), else the source's.
class CatalogLoad {
public:
    // True once done.
    bool Step();
    [[nodiscard]] bool succeeded() const { return done_ && error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }

private:
    std::unique_ptr<CatalogFetch> fetch_;
    std::string error_;
    bool done_ = false;
};

} // namespace engine::content
