#pragma once

#include "backend/CacheFile.h"
#include "backend/ReadRequest.h"
#include "backend/ReadResult.h"
#include "backend/WriteResult.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/StringExtension.h"
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Common {

// The one pattern of every backend request: the connectivity check, the send, the wait, the
// completion line, the JSON test and the cache with its fallback. A reply reaches the cache only
// after it parsed as the request's record, so the cache always holds something readable.
class BackendRequest {
public:
    BackendRequest() = delete;

    using Send = std::function<std::shared_ptr<engine::net::HttpRequest>()>;

    template <class T>
    static engine::Task<ReadResult<T>> Read(const PlayerConfigureScriptableObject& configure,
                                            ReadRequest request);

    // Transport success is success; the reply is handed back unread.
    static engine::Task<WriteResult> Write(Send send, std::string completionLine);

    // The cached reply parsed as T; none when there is no file or it is damaged (logged).
    template <class T>
    static std::optional<T> ReadCache(const PlayerConfigureScriptableObject& configure,
                                      const CacheFile& cache);
    // The reply text exactly as it came, behind the byte-order mark.
    static bool WriteCache(const PlayerConfigureScriptableObject& configure, const CacheFile& cache,
                           std::string_view text);

    // A reply that passes the JSON test and parses as T.
    template <class T> static std::optional<T> ParseReply(std::string_view text);

private:
    static std::optional<std::string> ReadCacheText(const PlayerConfigureScriptableObject& configure,
                                                    const CacheFile& cache);
    static std::string CacheLabel(const CacheFile& cache);
    static bool TransportSucceeded(const engine::net::HttpRequest& request);

    template <class T>
    static ReadResult<T> Fallback(const PlayerConfigureScriptableObject& configure, const CacheFile& cache,
                                  ReadFallback fallback, ReadOutcome without, std::string error) {
        if (fallback == ReadFallback::Cache)
            return {ReadOutcome::FromCache, ReadCache<T>(configure, cache), std::move(error)};
        return {without, std::nullopt, std::move(error)};
    }
};

template <class T>
engine::Task<ReadResult<T>> BackendRequest::Read(const PlayerConfigureScriptableObject& configure,
                                                 ReadRequest request) {
    if (!SystemUtility::InternetConnectivity())
        co_return Fallback<T>(configure, request.cache, request.offline, ReadOutcome::Offline, "offline");
    // No request leaves without an address: the offline path, with what the device keeps.
    auto http = request.send ? request.send() : nullptr;
    if (!http)
        co_return Fallback<T>(configure, request.cache, request.offline, ReadOutcome::Offline, "no address");
    co_await http;
    if (!TransportSucceeded(*http))
        co_return Fallback<T>(configure, request.cache, request.transportFailure, ReadOutcome::Failed,
                              http->error());
    engine::Log::Info(request.completionLine);
    if (request.logReply) engine::Log::Info(request.replyLogPrefix + http->text());
    auto record = ParseReply<T>(http->text());
    if (!record) {
        engine::Log::Warning("回覆不是可用的 JSON：" + CacheLabel(request.cache));
        co_return Fallback<T>(configure, request.cache, request.unusableReply, ReadOutcome::Unusable,
                              "unusable reply");
    }
    WriteCache(configure, request.cache, http->text());
    co_return ReadResult<T>{ReadOutcome::Reply, std::move(record), {}};
}

template <class T>
std::optional<T> BackendRequest::ReadCache(const PlayerConfigureScriptableObject& configure,
                                           const CacheFile& cache) {
    const auto text = ReadCacheText(configure, cache);
    if (!text) return std::nullopt;
    auto record = ParseReply<T>(*text);
    if (!record) engine::Log::Error("快取檔案損毀，不使用：" + CacheLabel(cache));
    return record;
}

template <class T> std::optional<T> BackendRequest::ParseReply(std::string_view text) {
    if (!StringExtension::IsValidJson(text)) return std::nullopt;
    return engine::json::Parse<T>(text);
}

} // namespace Common
