/*
 * Turns catalog text into checked packages grouped by label, and back into text. Parse reads the
 * version and labels, then passes each package through CheckPackage, which also fills in a missing
 * name and makes the URL absolute. The text ToText writes can be parsed again with an empty
 * location, because the URLs no longer depend on where the catalog came from.
 */
#include "engine/content/ContentCatalog.h"

#include "engine/content/ContentLocation.h"

#include <algorithm>
#include <cctype>

namespace engine::content {

// The catalog is built in a local and moved into the result only at the end, so one bad package
// rejects the whole catalog and no partly filled one gets out.
json::ParseResult<ContentCatalog> ContentCatalog::Parse(std::string_view text, std::string_view location) {
    json::ParseResult<ContentCatalog> result;
    auto document = json::ParseWithError<json::Json>(text);
    if (!document.value) {
        result.error = "content catalog is not JSON: " + document.error;
        return result;
    }
    const json::Json& root = *document.value;
    if (!root.is_object()) {
        result.error = "content catalog is not a JSON object";
        return result;
    }
    ContentCatalog catalog;
    // A missing or null version is accepted and stays empty.
    if (auto version = root.find("version"); version != root.end() && !version->is_null()) {
        if (!json::FromJson(*version, catalog.version_, result.error)) {
            result.error = "content catalog: \"version\" is not text or a number";
            return result;
        }
    }
    auto labels = root.find("labels");
    if (labels != root.end() && !labels->is_null()) {
        if (!labels->is_object()) {
            result.error = "content catalog: \"labels\" is not an object";
            return result;
        }
        for (const auto& [label, packages] : labels->items()) {
            std::vector<CatalogPackage> list;
            std::string error;
            if (!json::FromJson(packages, list, error)) {
                result.error = "content catalog: label \"" + label + "\": " + error;
                return result;
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Names the package by label and zero-based position, such as: label
                // "PurchasedGames" package 0. The name field cannot serve here, as it may be
                // empty.
                auto where = "label \"" + label + "\" package " + std::to_string(i);
                if (auto problem = CheckPackage(list[i], where, location); !problem.empty()) {
                    result.error = "content catalog: " + problem;
                    return result;
                }
            }
            catalog.labels_.emplace(label, std::move(list));
        }
    }
    result.value = std::move(catalog);
    return result;
}

// Returns an empty string when the package is fine, otherwise the problem. It changes the package
// too: lowercase hash, default name, absolute URL.
std::string ContentCatalog::CheckPackage(CatalogPackage& package, const std::string& where,
                                         std::string_view location) {
    if (package.url.empty()) return where + " has no \"url\"";
    if (package.size < 0) return where + " has a negative \"size\"";
    // Lowered before it is used as a file name and compared with a computed hash, so "AB" and "ab"
    // in a catalog mean the same package.
    std::transform(package.sha256.begin(), package.sha256.end(), package.sha256.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!IsSha256Hex(package.sha256)) return where + " has no valid \"sha256\" (64 hexadecimal digits)";
    if (package.name.empty()) {
        // The default name is the last path segment without query or fragment:
        // "packages/bm07.pak?v=2" is cut to "packages/bm07.pak" and gives "bm07.pak". With no
        // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole text.
        auto path = std::string_view(package.url).substr(0, package.url.find_first_of("?#"));
        package.name = std::string(path.substr(path.rfind('/') + 1));
    }
    package.url = ContentLocation::Resolve(location, package.url);
    return {};
}

bool ContentCatalog::IsSha256Hex(std::string_view text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string ContentCatalog::ToText() const {
    json::Json labels = json::Json::object();
    for (const auto& [label, packages] : labels_)
        labels[label] = json::ToJson(packages);
    json::Json root = {{"version", version_}, {"labels", std::move(labels)}};
    return root.dump(2);
}

// The reference points into this catalog, or to a shared empty list for an unknown label, so it
// must not outlive the catalog.
const std::vector<CatalogPackage>& ContentCatalog::PackagesOf(std::string_view label) const {
    static const std::vector<CatalogPackage> kNone;
    auto found = labels_.find(label);
    return found == labels_.end() ? kNone : found->second;
}

} // namespace engine::content
