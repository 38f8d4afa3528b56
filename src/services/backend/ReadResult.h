#pragma once

#include <optional>
#include <string>

namespace Common {

// How a read request ended.
enum class ReadOutcome {
    Reply,     // a usable reply, parsed and cached
    FromCache, // the fallback ran: record is the cached one, or none
    Offline,   // offline and no fallback
    Failed,    // transport failure and no fallback; error holds the transport's text
    Unusable,  // a success reply that is not usable, and no fallback
};

template <class T> struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Unusable;
    std::optional<T> record;
    std::string error;

    // The reply or the fallback produced something to deliver (a cached record may still be none).
    [[nodiscard]] bool delivers() const {
        return outcome == ReadOutcome::Reply || outcome == ReadOutcome::FromCache;
    }
};

} // namespace Common
