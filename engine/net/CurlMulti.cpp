/*
 * Wraps one libcurl multi handle and counts the easy handles attached to it. A handle is added,
 * moved on by repeated Perform calls, and reported by TakeFinished once done; it stays attached
 * and counted until Remove. Without a multi handle, Add fails and the other operations do nothing.
 */
#include "engine/net/CurlMulti.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::net {

CurlMulti::CurlMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("HttpClient: libcurl could not create its multi handle");
}

CurlMulti::~CurlMulti() {
    // The multi handle has to go before the global state it relies on.
    if (multi_) curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

bool CurlMulti::Add(CURL* easy) {
    if (!multi_ || curl_multi_add_handle(multi_, easy) != CURLM_OK) return false;
    ++liveHandles_;
    return true;
}

void CurlMulti::Remove(CURL* easy) {
    // Removing also drops any completion message still queued for the handle.
    if (multi_ && curl_multi_remove_handle(multi_, easy) == CURLM_OK) --liveHandles_;
}

void CurlMulti::Perform() {
    if (!multi_ || liveHandles_ == 0) return;
    int running = 0;
    auto code = curl_multi_perform(multi_, &running);
    if (code != CURLM_OK)
        Log::Error(std::string("HttpClient: curl_multi_perform failed: ") + curl_multi_strerror(code));
}

std::vector<CurlMulti::Finished> CurlMulti::TakeFinished() {
    std::vector<Finished> finished;
    if (!multi_) return finished;
    int left = 0;
    // A message does not outlive the removal of its handle, so the handle and code are copied out.
    while (CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE) finished.push_back({message->easy_handle, message->data.result});
    return finished;
}

} // namespace engine::net
