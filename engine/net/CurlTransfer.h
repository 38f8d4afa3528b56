#pragma once

#include "engine/net/HttpResult.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine::net {

class CurlMulti;

// One easy handle attached to the multi handle; destroying it detaches and frees the handle.
class CurlTransfer {
public:
    // A larger reply is refused as a data-processing error instead of being buffered whole.
    static constexpr std::size_t kMostReplyBytes = 16u * 1024 * 1024;

    struct Outcome {
        HttpResult result = HttpResult::InProgress;
        long status = 0;
        std::string text;
        std::string error;
    };

    // formBody is empty for a GET. owner is stored in the handle to find the request when it finishes.
    CurlTransfer(std::shared_ptr<CurlMulti> multi, const std::string& url,
                 const std::optional<std::string>& formBody, double timeoutSeconds, void* owner);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    [[nodiscard]] bool started() const { return attached_; }
    [[nodiscard]] Outcome Finish(CURLcode code);

    static void* OwnerOf(CURL* easy);

private:
    static std::size_t AppendReply(char* data, std::size_t size, std::size_t count, void* self);
    static HttpResult Classify(CURLcode code, long status);
    static long TimeoutMilliseconds(double timeoutSeconds);
    void Configure(const std::string& url, const std::optional<std::string>& formBody, double timeoutSeconds,
                   void* owner);
    [[nodiscard]] std::string ErrorText(CURLcode code) const;

    std::shared_ptr<CurlMulti> multi_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string reply_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    bool attached_ = false;
    bool replyTooLarge_ = false;
};

} // namespace engine::net
