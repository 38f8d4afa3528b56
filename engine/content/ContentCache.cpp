/*
 * Keeps the applied catalog and the packages on disk and checks packages by size and SHA-256
 * against what the catalog says. A package's path depends on its hash alone, so a new hash in the
 * catalog leads to a different file. Store writes the bytes as given; the check is a separate call
 * to Verify.
 */
#include "engine/content/ContentCache.h"

#include "engine/core/Log.h"
#include "engine/crypto/Sha256.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"

namespace engine::content {

std::filesystem::path ContentCache::Folder() {
    return Paths::DataFolder() / "content";
}

std::filesystem::path ContentCache::CatalogPath() {
    return Folder() / "catalog.json";
}

// Packages with equal hashes share one file. For a parsed catalog the name is exactly 64
// hexadecimal digits, so it cannot contain a folder separator.
std::filesystem::path ContentCache::PackagePath(const CatalogPackage& package) {
    return Folder() / "packages" / package.sha256;
}

bool ContentCache::IsCached(const CatalogPackage& package) {
    auto path = PackagePath(package);
    std::error_code error;
    // Given an error code, file_size reports a missing file through it instead of throwing.
    auto size = std::filesystem::file_size(path, error);
    // A wrong size rules the file out before it is read and hashed in full.
    if (error || static_cast<long long>(size) != package.size) return false;
    auto bytes = AtomicFile::ReadBytes(path);
    return bytes && Verify(package, *bytes).empty();
}

std::string ContentCache::Verify(const CatalogPackage& package, std::string_view bytes) {
    if (static_cast<long long>(bytes.size()) != package.size)
        return "package \"" + package.name + "\" has " + std::to_string(bytes.size()) +
               " bytes, the catalog says " + std::to_string(package.size);
    // This is a plain text comparison, which is why parsing a catalog lowers the case of its
    // hashes.
    if (Sha256::Hex(bytes) != package.sha256)
        return "package \"" + package.name + "\" does not match its SHA-256";
    return {};
}

bool ContentCache::Store(const CatalogPackage& package, std::string_view bytes) {
    return AtomicFile::Write(PackagePath(package), bytes);
}

std::optional<ContentCatalog> ContentCache::LoadCatalog() {
    auto path = CatalogPath();
    auto text = AtomicFile::ReadText(path);
    if (!text) return std::nullopt;
    // Package URLs in the stored catalog are absolute already.
    auto parsed = ContentCatalog::Parse(*text, "");
    if (!parsed.value) {
        Log::Error("ContentCache: the stored catalog " + path.string() + " is damaged: " + parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

bool ContentCache::StoreCatalog(const ContentCatalog& catalog) {
    return AtomicFile::Write(CatalogPath(), catalog.ToText());
}

} // namespace engine::content
