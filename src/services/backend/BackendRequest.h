#pragma once

#include "services/backend/CacheFile.h"
#include "services/backend/ReadRequest.h"
#include "services/backend/ReadResult.h"
#include "services/backend/WriteResult.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/StringExtension.h"
#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/net/HttpRequest.h"
#include "engine/routine/BackgroundWork.h"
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

    // A shared cache (one that no player's folder holds) is read and parsed in the background; the
    // path of a player's cache depends on the current player, so that one is read here.
    template <class T>
    static engine::Task<ReadResult<T>> FallbackOf(const PlayerConfigureScriptableObject& configure,
                                                  const ReadRequest& request, ReadFallback fallback,
                                                  ReadOutcome without, std::string error);
    // The reply parsed as T and, when it parsed, written to its cache; in the background for a large
    // reply (the text is copied to the work).
    template <class T>
    static engine::Task<std::optional<T>> ParseAndCache(const PlayerConfigureScriptableObject& configure,
                                                        const ReadRequest& request, const std::string& text);
};

template <class T>
engine::Task<ReadResult<T>> BackendRequest::FallbackOf(const PlayerConfigureScriptableObject& configure,
                                                       const ReadRequest& request, ReadFallback fallback,
                                                       ReadOutcome without, std::string error) {
    if (!request.largeReply || fallback != ReadFallback::Cache || request.cache.perPlayer)
        co_return Fallback<T>(configure, request.cache, fallback, without, std::move(error));
    auto work = engine::BackgroundWork<std::optional<T>>::Start(
        [&configure, cache = request.cache] { return ReadCache<T>(configure, cache); });
    co_await work;
    co_return ReadResult<T>{ReadOutcome::FromCache, work->Take(), std::move(error)};
}

template <class T>
engine::Task<std::optional<T>> BackendRequest::ParseAndCache(const PlayerConfigureScriptableObject& configure,
                                                             const ReadRequest& request,
                                                             const std::string& text) {
    if (!request.largeReply) {
        auto record = ParseReply<T>(text);
        if (record) WriteCache(configure, request.cache, text);
        co_return record;
    }
    const bool cacheInBackground = !request.cache.perPlayer;
    auto work = engine::BackgroundWork<std::optional<T>>::Start(
        [&configure, cache = request.cache, text, cacheInBackground] {
            auto record = ParseReply<T>(text);
            if (record && cacheInBackground) WriteCache(configure, cache, text);
            return record;
        });
    co_await work;
    auto record = work->Take();
    if (record && !cacheInBackground) WriteCache(configure, request.cache, text);
    co_return record;
}

template <class T>
engine::Task<ReadResult<T>> BackendRequest::Read(const PlayerConfigureScriptableObject& configure,
                                                 ReadRequest request) {
    if (!SystemUtility::InternetConnectivity())
        co_return co_await FallbackOf<T>(configure, request, request.offline, ReadOutcome::Offline,
                                         "offline");
    // No request leaves without an address: the offline path, with what the device keeps.
    auto http = request.send ? request.send() : nullptr;
    if (!http)
        co_return co_await FallbackOf<T>(configure, request, request.offline, ReadOutcome::Offline,
                                         "no address");
    co_await http;
    if (!TransportSucceeded(*http))
        co_return co_await FallbackOf<T>(configure, request, request.transportFailure, ReadOutcome::Failed,
                                         http->error());
    engine::Log::Info(request.completionLine);
    if (request.logReply) engine::Log::Info(request.replyLogPrefix + http->text());
    auto record = co_await ParseAndCache<T>(configure, request, http->text());
    if (!record) {
        engine::Log::Warning("回覆不是可用的 JSON：" + CacheLabel(request.cache));
        co_return co_await FallbackOf<T>(configure, request, request.unusableReply, ReadOutcome::Unusable,
                                         "unusable reply");
    }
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
