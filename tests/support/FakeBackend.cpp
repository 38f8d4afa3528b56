/*
 * Answers HTTP requests on server threads from scripted queues or a fallback responder, and keeps
 * a copy of what arrived. Handle takes a request through recording, choosing a reply and waiting
 * out its delay, then writes the reply or drops the connection. Scripts, responder, records and
 * the stopping flag are shared with the test's thread under one mutex, and changed_ signals both
 * new requests and stopping. Construction ends once the accept loop runs or has already returned;
 * destruction wakes delayed handlers before it joins the thread.
 */
#include "support/FakeBackend.h"

#include "support/ConnectionCloser.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

namespace support {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Compares the prefix, because parameters such as "; charset=utf-8" may follow the media type.
bool IsFormBody(const RecordedRequest& request) {
    return request.Header("Content-Type").starts_with("application/x-www-form-urlencoded");
}

} // namespace

FakeBackend::FakeBackend(int port) : server_(std::make_unique<httplib::Server>()) {
    responder_ = [](const RecordedRequest& request) {
        return FakeReply::Status(404, "no reply scripted for " + request.path);
    };
    // One request per connection ("Connection: close"), so no idle connection holds up stopping and no
    // client reuses one the server is dropping. The wait for a request's first bytes must not be zero:
    // under load they arrive after the accept, and a zero wait closes the connection unanswered.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(2);
    server_->set_tcp_nodelay(true);
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Patch(".*", handler);
    server_->Delete(".*", handler);

    // Binding here rather than on the thread makes port_ known at once and lets a failure throw
    // before a thread exists that would need joining. Both branches give -1 on failure, so one
    // check covers them.
    if (port == 0)
        port_ = server_->bind_to_any_port(kHost);
    else
        port_ = server_->bind_to_port(kHost, port) ? port : -1;
    if (port_ <= 0)
        throw std::runtime_error("FakeBackend: cannot listen on 127.0.0.1:" + std::to_string(port));
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        // Set however the accept loop ends, so that WaitUntilListening cannot spin forever when
        // listening fails at once.
        listenReturned_ = true;
    });
    WaitUntilListening();
}

FakeBackend::~FakeBackend() {
    {
        // Setting the flag under the lock keeps a waiting handler from missing it between its
        // check and its sleep. The wake-up comes before stop and join, which would otherwise sit
        // out the remaining delays.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

void FakeBackend::WaitUntilListening() const {
    // stop() is ignored until the accept loop runs, so the destructor must not race ahead of it.
    while (!server_->is_running() && !listenReturned_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string FakeBackend::baseUrl() const {
    return std::string("http://") + kHost + ":" + std::to_string(port_);
}

void FakeBackend::Script(const std::string& path, FakeReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[path].replies.push_back(std::move(reply));
}

void FakeBackend::Script(const std::string& path, const std::vector<FakeReply>& replies) {
    for (const auto& reply : replies)
        Script(path, reply);
}

// Replaces the responder, so scripted paths still take precedence. The reply is copied for each
// request and can serve any number of them.
void FakeBackend::SetDefault(FakeReply reply) {
    SetResponder([reply = std::move(reply)](const RecordedRequest&) { return reply; });
}

void FakeBackend::SetResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<RecordedRequest> FakeBackend::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> FakeBackend::RequestsTo(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> matching;
    for (const auto& request : requests_)
        if (request.path == path) matching.push_back(request);
    return matching;
}

// Counts requests since construction, not since this call: after two earlier requests, waiting for
// 2 returns at once.
bool FakeBackend::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

RecordedRequest FakeBackend::Record(const httplib::Request& request) {
    RecordedRequest recorded{.method = request.method, .path = request.path, .body = request.body};
    for (const auto& header : request.headers)
        recorded.headers.push_back(header);
    if (IsFormBody(recorded)) recorded.fields = RecordedRequest::DecodeForm(request.body);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(recorded);
    }
    // Notifies after unlocking, so a woken waiter does not run straight into a held mutex.
    changed_.notify_all();
    return recorded;
}

FakeReply FakeBackend::NextReply(const RecordedRequest& request) {
    Responder responder;
    {
        std::lock_guard lock(mutex_);
        auto found = scripts_.find(request.path);
        if (found != scripts_.end() && !found->second.replies.empty()) {
            auto& queue = found->second;
            // served keeps counting past the end and min holds the index at the last reply: two
            // replies give indexes 0, 1, 1. If a third is then added, served is 3 and the next
            // call takes index 2. The emptiness check above keeps size() - 1 from wrapping around.
            auto index = std::min(queue.served++, queue.replies.size() - 1);
            return queue.replies[index];
        }
        responder = responder_;
    }
    // Called on a copy and outside the lock, so a slow responder does not block other requests and
    // may itself call methods such as requests() without a deadlock.
    return responder(request);
}

bool FakeBackend::WaitUnlessStopping(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, so true means stopping, hence the negation. New
    // requests also signal changed_, but the predicate then resumes the wait for the rest of the
    // delay.
    return !changed_.wait_for(lock, delay, [&] { return stopping_; });
}

void FakeBackend::Handle(const httplib::Request& request, httplib::Response& response) {
    auto reply = NextReply(Record(request));
    if (reply.delay.count() > 0 && !WaitUnlessStopping(reply.delay)) {
        ConnectionCloser::Close(request.local_port, request.remote_port);
        return;
    }
    // Checked after the delay, so a reply can first wait and then drop the connection.
    if (reply.closeWithoutReply) {
        ConnectionCloser::Close(request.local_port, request.remote_port);
        return;
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    response.set_content(reply.body, reply.contentType);
}

} // namespace support
