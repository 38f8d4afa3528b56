#pragma once

#include "engine/net/HttpRequest.h"

#include <memory>
#include <string>

namespace engine::content {

// Fetching the bytes of one location: an HTTP GET through the engine's client, or a local file read
// on the first Step (so even a local download takes frames, as a real one does).
// Dropping the fetch cancels its request.
class ContentFetch {
public:
    ContentFetch(std::string location, double timeoutSeconds);

    // Moves the fetch on; true once it is done.
    bool Step();
    [[nodiscard]] bool isDone() const { return done_; }
    [[nodiscard]] bool succeeded() const { return done_ && error_.empty(); }
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    // Says what went wrong, naming the location.
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::string& location() const { return location_; }

private:
    void ReadLocalFile();
    void TakeReply();

    std::string location_;
    std::shared_ptr<net::HttpRequest> request_;
    std::string bytes_;
    std::string error_;
    bool done_ = false;
};

} // namespace engine::content
