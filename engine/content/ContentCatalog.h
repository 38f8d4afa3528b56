#pragma once

#include "engine/content/CatalogPackage.h"
#include "engine/data/JsonRecord.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

// The list of downloadable content: a version and, per label, the packages it is made of.
//   {"version": "3", "labels": {"PurchasedGames": [{"name": "bm07", "url": "packages/bm07.pak",
//                                                   "size": 1024, "sha256": "…"}]}}
// Package URLs may be relative to the catalog's location; parsing makes them absolute, so a catalog
// kept in the cache still points at the packages. "{}" is a valid, empty catalog.
class ContentCatalog {
public:
    using Labels = std::map<std::string, std::vector<CatalogPackage>, std::less<>>;

    [[nodiscard]] static json::ParseResult<ContentCatalog> Parse(std::string_view text,
                                                                 std::string_view location);
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] const std::string& version() const { return version_; }
    [[nodiscard]] const Labels& labels() const { return labels_; }
    // Nothing for a label the catalog does not name.
    [[nodiscard]] const std::vector<CatalogPackage>& PackagesOf(std::string_view label) const;

private:
    static std::string CheckPackage(CatalogPackage& package, const std::string& where,
                                    std::string_view location);
    static bool IsSha256Hex(std::string_view text);

    std::string version_;
    Labels labels_;
};

} // namespace engine::content
