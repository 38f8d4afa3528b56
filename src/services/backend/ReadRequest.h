#pragma once

#include "services/backend/CacheFile.h"

#include "engine/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace Common {

// What a read request falls back to when it gets no usable reply.
enum class ReadFallback { Cache, Nothing };

// One read request of the backend client: how it is sent, where its reply is cached, and which
// fallback each way of failing takes.
struct ReadRequest {
    // Sends the request; null when it cannot be built (an endpoint missing from the list).
    std::function<std::shared_ptr<engine::net::HttpRequest>()> send;
    std::string completionLine;
    CacheFile cache;
    ReadFallback offline = ReadFallback::Cache;
    ReadFallback transportFailure = ReadFallback::Cache;
    // A success reply that is not JSON, or does not parse as the request's record.
    ReadFallback unusableReply = ReadFallback::Nothing;
    // A reply that may be large (a big group's player list): it is parsed, and a shared cache written or
    // read, off the main thread, so no frame waits for it.
    bool largeReply = false;
    // The companion-app requests write their reply to the log after this text.
    bool logReply = false;
    std::string replyLogPrefix;
};

} // namespace Common
