/*
 * Sorts locations into remote and local ones and joins package references to the catalog's
 * location. Resolve does the joining with plain text operations: it looks at how the reference
 * begins, then puts the scheme, origin or folder of the catalog in front. Nothing is normalised,
 * so a ".." in a reference stays in the result.
 */
#include "engine/content/ContentLocation.h"

#include "engine/net/HttpClient.h"

#include <cctype>

namespace engine::content {
namespace {

constexpr std::string_view kFileScheme = "file://";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" becomes 2 * 16 + 0 = 32, a space. A percent sign without two hexadecimal digits after it
// is copied as it stands, so "100%" is unchanged.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = HexValue(text[i + 1]);
            int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

} // namespace

bool ContentLocation::IsRemote(std::string_view location) {
    return net::HttpClient::IsHttpUrl(location);
}

std::filesystem::path ContentLocation::LocalPath(std::string_view location) {
    if (location.starts_with(kFileScheme)) return PercentDecode(location.substr(kFileScheme.size()));
    return std::filesystem::path(location);
}

bool ContentLocation::HasScheme(std::string_view location) {
    auto colon = location.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    for (char c : location.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    return true;
}

std::string_view ContentLocation::FolderOf(std::string_view location) {
    // A query or fragment of a URL does not belong to its folder.
    auto end = IsRemote(location) ? location.find_first_of("?#") : std::string_view::npos;
    auto path = location.substr(0, end);
    auto slash = path.rfind('/');
    // Keeps the trailing slash so that a reference can be appended directly. A bare file name has
    // an empty folder, which leaves the reference as written.
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string_view ContentLocation::OriginOf(std::string_view url) {
    auto hostStart = url.find("://") + 3;
    auto pathStart = url.find_first_of("/?#", hostStart);
    return url.substr(0, pathStart);
}

std::string ContentLocation::Resolve(std::string_view catalogLocation, std::string_view reference) {
    if (HasScheme(reference)) return std::string(reference);
    if (IsRemote(catalogLocation) && reference.starts_with('/')) {
        if (reference.starts_with("//"))
            return std::string(catalogLocation.substr(0, catalogLocation.find("://") + 1)) +
                   std::string(reference);
        return std::string(OriginOf(catalogLocation)) + std::string(reference);
    }
    if (reference.starts_with('/')) return std::string(reference);
    // "content/catalog.json" with "packages/bm07.pak" gives "content/packages/bm07.pak".
    return std::string(FolderOf(catalogLocation)) + std::string(reference);
}

} // namespace engine::content
