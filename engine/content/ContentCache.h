#pragma once

#include "engine/content/CatalogPackage.h"
#include "engine/content/ContentCatalog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::content {

// Downloaded content on this device, under DataFolder()/"content": the applied catalog and the
// packages, each stored under its hash so a changed package never mixes with its old bytes.
class ContentCache {
public:
    [[nodiscard]] static std::filesystem::path Folder();
    [[nodiscard]] static std::filesystem::path CatalogPath();
    [[nodiscard]] static std::filesystem::path PackagePath(const CatalogPackage& package);

    // A package is cached only when its file has the catalog's size and hash.
    [[nodiscard]] static bool IsCached(const CatalogPackage& package);
    // Empty when the bytes are the package the catalog describes, otherwise what differs.
    [[nodiscard]] static std::string Verify(const CatalogPackage& package, std::string_view bytes);
    static bool Store(const CatalogPackage& package, std::string_view bytes);

    // The catalog applied last, or nothing (none yet, or a damaged file, which is logged).
    [[nodiscard]] static std::optional<ContentCatalog> LoadCatalog();
    static bool StoreCatalog(const ContentCatalog& catalog);
};

} // namespace engine::content
