#pragma once

#include "engine/net/FormEncoder.h"
#include "engine/net/HttpRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

// HTTP over libcurl's multi interface, moved on when a request is made and by Poll, which the frame
// loop calls before the frame's routines and again after them; no threads of its own.
// Only http and https are spoken, on redirects too (at most five), with certificates verified.
class HttpClient {
public:
    // A URL-encoded form POST, fields sent in the given order. timeoutSeconds bounds the whole request;
    // zero or less means no limit.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, FormFields fields, double timeoutSeconds);
    static std::shared_ptr<HttpRequest> Get(std::string url, double timeoutSeconds);

    // Never waits: it moves every transfer on and finishes those that are complete.
    static void Poll();

    // Transfers that hold a libcurl handle (for tests).
    [[nodiscard]] static int LiveHandleCount();

    [[nodiscard]] static bool IsHttpUrl(std::string_view url);

private:
    static std::shared_ptr<HttpRequest> Send(std::string url, const std::optional<std::string>& formBody,
                                             double timeoutSeconds);
};

} // namespace engine::net
