/*
 * Starts HTTP requests and moves them on through one shared multi handle. Get and PostForm meet in
 * Send, which checks the address, starts the request and drives libcurl once. Poll drives the
 * transfers again and passes each finished one to its HttpRequest, found through the owner pointer
 * stored in the handle.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlMulti.h"
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cctype>

namespace engine::net {
namespace {

// Created on first use. Transfers take their own shared_ptr, so the multi handle can outlive this
// static at exit.
std::shared_ptr<CurlMulti>& Multi() {
    static auto multi = std::make_shared<CurlMulti>();
    return multi;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The size test comes first to keep std::equal from reading past a short text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool HttpClient::IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, FormFields fields, double timeoutSeconds) {
    // An empty field list still gives a POST, since the optional then holds an empty string; only
    // nullopt means GET.
    return Send(std::move(url), FormEncoder::Encode(fields), timeoutSeconds);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, double timeoutSeconds) {
    return Send(std::move(url), std::nullopt, timeoutSeconds);
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::string url, const std::optional<std::string>& formBody,
                                              double timeoutSeconds) {
    auto request = std::make_shared<HttpRequest>(HttpRequest::Key{}, std::move(url));
    // url was moved into the request above, so the address is read back from there.
    if (!IsHttpUrl(request->url()))
        request->Fail("refused a request to a non-http address: " + request->url());
    else
        request->Start(Multi(), formBody, timeoutSeconds);
    // The transfer starts now rather than at the next poll, so the server is already answering while
    // the frame goes on; what completes is collected by the next Poll.
    if (!request->isDone()) Multi()->Perform();
    return request;
}

void HttpClient::Poll() {
    auto& multi = *Multi();
    multi.Perform();
    // Completions are gathered into a list first, so libcurl's queue is not being read while
    // Complete runs.
    for (const auto& finished : multi.TakeFinished())
        if (auto* request = static_cast<HttpRequest*>(CurlTransfer::OwnerOf(finished.easy)))
            request->Complete(finished.code);
}

int HttpClient::LiveHandleCount() {
    return Multi()->liveHandles();
}

} // namespace engine::net
