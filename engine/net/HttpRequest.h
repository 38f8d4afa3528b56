#pragma once

#include "engine/net/HttpResult.h"

#include <memory>
#include <optional>
#include <string>

namespace engine::net {

class CurlMulti;
class CurlTransfer;

// One request made by HttpClient and stepped by HttpClient::Poll. Routines await it through isDone().
// Dropping the last shared_ptr of an unfinished request cancels it and frees its transfer.
class HttpRequest {
    class Key {
        friend class HttpClient;
        Key() = default;
    };

public:
    HttpRequest(Key, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    [[nodiscard]] bool isDone() const { return result_ != HttpResult::InProgress; }
    [[nodiscard]] HttpResult result() const { return result_; }
    // The last HTTP status received, 0 when no reply came.
    [[nodiscard]] long status() const { return status_; }
    // The reply body as it came, also for an error status.
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::string& url() const { return url_; }

    // Stops an unfinished request; it then ends as a connection error.
    void Abort();

private:
    friend class HttpClient;

    void Start(std::shared_ptr<CurlMulti> multi, const std::optional<std::string>& formBody,
               double timeoutSeconds);
    void Complete(int curlCode);
    void Fail(std::string error);

    std::string url_;
    std::unique_ptr<CurlTransfer> transfer_;
    HttpResult result_ = HttpResult::InProgress;
    long status_ = 0;
    std::string text_;
    std::string error_;
};

} // namespace engine::net
