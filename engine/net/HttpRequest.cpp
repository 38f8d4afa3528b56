/*
 * Carries one request from its transfer to a stored outcome. Start creates the transfer; Complete,
 * Fail and Abort each destroy it and set result_, which isDone() reads.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Log.h"
#include "engine/net/CurlMulti.h"
#include "engine/net/CurlTransfer.h"

namespace engine::net {

HttpRequest::HttpRequest(Key, std::string url) : url_(std::move(url)) {}

// Defined here, where CurlTransfer is complete, as unique_ptr needs that to delete it.
HttpRequest::~HttpRequest() = default;

void HttpRequest::Start(std::shared_ptr<CurlMulti> multi, const std::optional<std::string>& formBody,
                        double timeoutSeconds) {
    transfer_ = std::make_unique<CurlTransfer>(std::move(multi), url_, formBody, timeoutSeconds, this);
    if (!transfer_->started()) Fail("could not start a transfer for " + url_);
}

void HttpRequest::Complete(int curlCode) {
    // Finish must run before the reset, which destroys the transfer the outcome comes from.
    auto outcome = transfer_->Finish(static_cast<CURLcode>(curlCode));
    transfer_.reset();
    result_ = outcome.result;
    status_ = outcome.status;
    text_ = std::move(outcome.text);
    error_ = std::move(outcome.error);
    if (result_ != HttpResult::Success) Log::Warning("HttpClient: " + url_ + " failed: " + error_);
}

void HttpRequest::Fail(std::string error) {
    transfer_.reset();
    result_ = HttpResult::ConnectionError;
    error_ = std::move(error);
    Log::Error("HttpClient: " + error_);
}

void HttpRequest::Abort() {
    // A finished request keeps its result and error text.
    if (isDone()) return;
    transfer_.reset();
    result_ = HttpResult::ConnectionError;
    error_ = "Request aborted";
}

} // namespace engine::net
