/*
 * Sends write requests and moves the text of cached replies to and from files for the templates in
 * the header. Each cache file belongs either to a player or to nobody, and writing and reading
 * must take the same branch on perPlayer to meet at the same file.
 */
#include "services/backend/BackendRequest.h"

#include "core/FileNameSanitizer.h"
#include "core/FileStorageManager.h"

#include "engine/storage/AtomicFile.h"

#include <filesystem>

namespace Common {
namespace {

// Shared files are written through FileStorageManager but read through this path, so the two have
// to agree on folder, sanitized name and extension.
std::filesystem::path SharedCachePath(const CacheFile& cache) {
    return std::filesystem::path(cache.mainPath) / (FileNameSanitizer::Sanitize(cache.fileName) + ".json");
}

} // namespace

// No connectivity, no request to send and a failed transport all give the same default result, so
// a caller cannot tell them apart.
engine::Task<WriteResult> BackendRequest::Write(Send send, std::string completionLine) {
    if (!SystemUtility::InternetConnectivity()) co_return WriteResult{};
    auto http = send ? send() : nullptr;
    if (!http) co_return WriteResult{};
    co_await http;
    if (!TransportSucceeded(*http)) co_return WriteResult{};
    engine::Log::Info(completionLine);
    co_return WriteResult{true, http->text()};
}

bool BackendRequest::WriteCache(const PlayerConfigureScriptableObject& configure, const CacheFile& cache,
                                std::string_view text) {
    const FileStorageManager storage;
    const bool written =
        cache.perPlayer
            ? storage.WriteObjectAsJSONFileWithPlayerConfigure(configure, cache.mainPath, cache.fileName,
                                                               text)
            : storage.WriteObjectAsJSONFileWithOutPlayerConfigure(cache.mainPath, cache.fileName, text);
    if (!written) engine::Log::Error("無法寫入快取檔案：" + CacheLabel(cache));
    return written;
}

std::optional<std::string> BackendRequest::ReadCacheText(const PlayerConfigureScriptableObject& configure,
                                                         const CacheFile& cache) {
    if (!cache.perPlayer) return engine::AtomicFile::ReadText(SharedCachePath(cache));
    const FileStorageManager storage;
    if (!storage.CheckIfFileExistWithFileName(configure, cache.mainPath, cache.fileName)) return std::nullopt;
    return storage.ReadJSONFileContentWithName(configure, cache.mainPath, cache.fileName);
}

// Relies on mainPath ending in a separator: "/data/course/" and "list" give "course/list", or just
// "course" for a secret name. Without the separator the folder above would be named.
std::string BackendRequest::CacheLabel(const CacheFile& cache) {
    const std::string folder = std::filesystem::path(cache.mainPath).parent_path().filename().string();
    return cache.secretName ? folder : folder + "/" + cache.fileName;
}

bool BackendRequest::TransportSucceeded(const engine::net::HttpRequest& request) {
    return request.result() == engine::net::HttpResult::Success;
}

} // namespace Common
