/*
 * Runs one HTTP transfer on a libcurl easy handle, from setup to result. The constructor
 * configures the handle before attaching it to the shared multi handle, and libcurl then passes
 * body data to AppendReply as that multi handle is driven. On completion OwnerOf leads from the
 * handle back to its request, and Finish combines the curl code, the HTTP status and the collected
 * bytes into an Outcome. Finish moves the reply out, so the text can be taken only once.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/net/CurlMulti.h"

#include <algorithm>
#include <cmath>

namespace engine::net {
namespace {

constexpr long kRedirectLimit = 5;
constexpr const char* kAllowedProtocols = "http,https";

} // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<CurlMulti> multi, const std::string& url,
                           const std::optional<std::string>& formBody, double timeoutSeconds, void* owner)
    : multi_(std::move(multi)), easy_(curl_easy_init()) {
    // attached_ stays false, which started() reports to the caller.
    if (!easy_) return;
    Configure(url, formBody, timeoutSeconds, owner);
    attached_ = multi_->Add(easy_);
}

CurlTransfer::~CurlTransfer() {
    // The order matters: an easy handle must leave its multi handle before it is freed, and the
    // header list, which libcurl uses without copying, is freed after the handle.
    if (attached_) multi_->Remove(easy_);
    if (easy_) curl_easy_cleanup(easy_);
    if (headers_) curl_slist_free_all(headers_);
}

void CurlTransfer::Configure(const std::string& url, const std::optional<std::string>& formBody,
                             double timeoutSeconds, void* owner) {
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, owner);
    // libcurl keeps this pointer and the one to this object set below, so the object must stay at
    // its address as long as the handle lives.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::AppendReply);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Signals cannot be used by a library that shares its process; the resolver runs without them.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kRedirectLimit);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // gzip only: brotli made on the fly for small replies costs the server more than it saves.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(timeoutSeconds));
    // Refused at once when the server announces the size; AppendReply catches the rest.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMostReplyBytes));
    if (formBody) {
        // The size is set before the data because COPYPOSTFIELDS uses it to know how much to copy.
        // The copy lets formBody go away once the constructor returns.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody->size()));
        curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
        headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
        // Without this, a larger form waits for a "100 Continue" that some servers never send.
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }
}

long CurlTransfer::TimeoutMilliseconds(double timeoutSeconds) {
    // Written as a negation so that NaN also ends up here.
    if (!(timeoutSeconds > 0)) return 0; // no limit
    // A tiny limit such as 0.0002 s rounds to 0, which libcurl would take as no limit, so it is
    // raised to 1 ms.
    return std::max(1L, std::lround(timeoutSeconds * 1000.0));
}

std::size_t CurlTransfer::AppendReply(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    // Checked before appending, so the buffer never exceeds the limit; a reply of exactly 16 MB
    // still passes.
    if (transfer.reply_.size() + bytes > kMostReplyBytes) {
        transfer.replyTooLarge_ = true;
        // Swapping with an empty string releases the memory now, where clear() could keep the
        // capacity.
        std::string().swap(transfer.reply_);
        // Makes libcurl end the transfer with a write error; replyTooLarge_ lets Finish name the
        // real cause.
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.reply_.append(data, bytes);
    return bytes;
}

void* CurlTransfer::OwnerOf(CURL* easy) {
    // libcurl hands the private pointer back through a char*, whatever type was stored.
    char* owner = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
    return owner;
}

CurlTransfer::Outcome CurlTransfer::Finish(CURLcode code) {
    Outcome outcome;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.result = Classify(code, outcome.status);
    outcome.text = std::move(reply_);
    // Covers both ways the limit is hit: a size announced by the server, and a body that grew past
    // it. Other failures, HTTP errors included, keep the text received.
    if (replyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.result = HttpResult::DataProcessingError;
        outcome.text.clear();
        outcome.error =
            "reply larger than " + std::to_string(kMostReplyBytes / (1024 * 1024)) + " MB refused";
    } else if (outcome.result == HttpResult::ProtocolError)
        outcome.error = "HTTP " + std::to_string(outcome.status);
    else if (outcome.result != HttpResult::Success)
        outcome.error = ErrorText(code);
    return outcome;
}

HttpResult CurlTransfer::Classify(CURLcode code, long status) {
    switch (code) {
    case CURLE_OK:
        // CURLE_OK only says that the exchange completed, so a 404 arrives here and becomes a
        // ProtocolError, while 399 and below count as success.
        return status >= 400 ? HttpResult::ProtocolError : HttpResult::Success;
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_WRITE_ERROR:
    case CURLE_OUT_OF_MEMORY:
        return HttpResult::DataProcessingError;
    default:
        return HttpResult::ConnectionError;
    }
}

std::string CurlTransfer::ErrorText(CURLcode code) const {
    // The buffer holds the more specific message when libcurl wrote one; otherwise the generic
    // text for the code is used.
    if (errorBuffer_[0] != '\0') return errorBuffer_.data();
    return curl_easy_strerror(code);
}

} // namespace engine::net
