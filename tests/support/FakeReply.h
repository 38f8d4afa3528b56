#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace support {

// What the fake backend does with one call to a path.
struct FakeReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    // Waited before replying, to outlast a client's time-out.
    std::chrono::milliseconds delay{0};
    // Drop the connection without sending a byte.
    bool closeWithoutReply = false;

    static FakeReply Json(std::string text);
    static FakeReply Raw(std::string body, std::string contentType = "text/html; charset=utf-8");
    static FakeReply Status(int status, std::string body = {},
                            std::string contentType = "text/plain; charset=utf-8");
    static FakeReply Redirect(std::string location, int status = 302);
    static FakeReply Delay(std::chrono::milliseconds delay, FakeReply then = Json("{}"));
    static FakeReply Close();

    [[nodiscard]] FakeReply WithHeader(std::string name, std::string value) const;
};

} // namespace support
