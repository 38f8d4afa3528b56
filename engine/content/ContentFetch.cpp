/*
 * Gets the bytes of a location by one of two routes and ends with either bytes or an error text.
 * The constructor sends the HTTP request for a remote location, and Step polls it; for a local one
 * there is no request, and the first Step reads the file.
 */
#include "engine/content/ContentFetch.h"

#include "engine/content/ContentLocation.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"

namespace engine::content {

ContentFetch::ContentFetch(std::string location, double timeoutSeconds) : location_(std::move(location)) {
    if (ContentLocation::IsRemote(location_)) request_ = net::HttpClient::Get(location_, timeoutSeconds);
}

bool ContentFetch::Step() {
    if (done_) return true;
    // A null request_ marks a local file. TakeReply also clears it, but done_ is set right after,
    // so a finished download is never mistaken for one.
    if (request_) {
        if (!request_->isDone()) return false;
        TakeReply();
    } else {
        ReadLocalFile();
    }
    done_ = true;
    return true;
}

void ContentFetch::ReadLocalFile() {
    auto path = ContentLocation::LocalPath(location_);
    if (auto bytes = AtomicFile::ReadBytes(path))
        bytes_ = std::move(*bytes);
    else
        error_ = "cannot read " + path.string();
}

void ContentFetch::TakeReply() {
    if (request_->result() == net::HttpResult::Success) {
        bytes_ = request_->text();
    } else if (request_->status() >= 400) {
        // A status of 400 or more is reported by number; other failures, where no such status
        // exists, use the request's own message.
        error_ = "download of " + location_ + " failed with status " + std::to_string(request_->status());
    } else {
        error_ = "download of " + location_ + " failed: " + request_->error();
    }
    request_.reset();
}

} // namespace engine::content
