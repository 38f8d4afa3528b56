#pragma once

#include "support/FakeReply.h"
#include "support/RecordedRequest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace support {

// A real HTTP server on 127.0.0.1, serving scripted replies from its own thread while it lives.
// Each path has a queue of replies: successive calls take the next one, the last one repeats.
// Unscripted paths go to the responder, which answers 404 unless replaced.
class FakeBackend {
public:
    using Responder = std::function<FakeReply(const RecordedRequest&)>;

    // Port 0 picks a free one. Throws std::runtime_error when the port cannot be bound.
    explicit FakeBackend(int port = 0);
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    [[nodiscard]] std::string baseUrl() const;
    [[nodiscard]] std::string UrlOf(std::string_view path) const { return baseUrl() + std::string(path); }
    [[nodiscard]] int port() const { return port_; }

    // Appends to the path's queue.
    void Script(const std::string& path, FakeReply reply);
    void Script(const std::string& path, const std::vector<FakeReply>& replies);
    void SetDefault(FakeReply reply);
    // Called from the server's threads, possibly at once.
    void SetResponder(Responder responder);

    [[nodiscard]] std::vector<RecordedRequest> requests() const;
    [[nodiscard]] std::vector<RecordedRequest> RequestsTo(std::string_view path) const;
    // True once at least count requests have arrived; false when the timeout passes first.
    [[nodiscard]] bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Queue {
        std::vector<FakeReply> replies;
        std::size_t served = 0;
    };

    void Handle(const httplib::Request& request, httplib::Response& response);
    RecordedRequest Record(const httplib::Request& request);
    FakeReply NextReply(const RecordedRequest& request);
    // False when the backend is being stopped during the wait.
    bool WaitUnlessStopping(std::chrono::milliseconds delay);
    void WaitUntilListening() const;

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> listenReturned_ = false;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Queue, std::less<>> scripts_;
    Responder responder_;
    std::vector<RecordedRequest> requests_;
    bool stopping_ = false;
};

} // namespace support
