/*
 * Drives the HTTP client from the calling thread until one request completes or time runs out.
 */
#include "support/PollUntilDone.h"

#include "engine/net/HttpClient.h"

#include <thread>

namespace support {

bool PollUntilDone(const engine::net::HttpRequest& request, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        engine::net::HttpClient::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Asked again after the loop, so a request finished by the last poll counts even if the
    // deadline has passed.
    return request.isDone();
}

} // namespace support
