#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::content {

// Where a catalog or a package comes from: an http(s) URL, or a file on this machine given as a path
// or a file:// URL (read straight from disk, for tests and demos without a server).
class ContentLocation {
public:
    [[nodiscard]] static bool IsRemote(std::string_view location);
    // The path of a local location; a file:// prefix is removed and %XX escapes decoded.
    [[nodiscard]] static std::filesystem::path LocalPath(std::string_view location);
    // A package reference as written in a catalog, made absolute against the catalog's own location:
    // absolute URLs and paths stay as they are, others are taken relative to the catalog's folder.
    [[nodiscard]] static std::string Resolve(std::string_view catalogLocation, std::string_view reference);

private:
    [[nodiscard]] static bool HasScheme(std::string_view location);
    [[nodiscard]] static std::string_view FolderOf(std::string_view location);
    // "https://host:port" of a URL.
    [[nodiscard]] static std::string_view OriginOf(std::string_view url);
};

} // namespace engine::content
