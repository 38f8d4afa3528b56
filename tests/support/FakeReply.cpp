/*
 * Builds the canned replies a test hands to the fake backend. The makers start from the struct's
 * defaults and change only what they name, so a Json reply keeps status 200 and the JSON content
 * type.
 */
#include "support/FakeReply.h"

namespace support {

FakeReply FakeReply::Json(std::string text) {
    FakeReply reply;
    reply.body = std::move(text);
    return reply;
}

FakeReply FakeReply::Raw(std::string body, std::string contentType) {
    FakeReply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

FakeReply FakeReply::Status(int status, std::string body, std::string contentType) {
    FakeReply reply = Raw(std::move(body), std::move(contentType));
    reply.status = status;
    return reply;
}

FakeReply FakeReply::Redirect(std::string location, int status) {
    return Status(status).WithHeader("Location", std::move(location));
}

// Sets the delay on a finished reply and replaces any it had: wrapping a 3 ms reply in a 5 ms one
// waits 5 ms, not 8.
FakeReply FakeReply::Delay(std::chrono::milliseconds delay, FakeReply then) {
    then.delay = delay;
    return then;
}

FakeReply FakeReply::Close() {
    FakeReply reply;
    reply.closeWithoutReply = true;
    return reply;
}

// Works on a copy, so a shared reply stays unchanged; a repeated name adds a second header.
FakeReply FakeReply::WithHeader(std::string name, std::string value) const {
    FakeReply reply = *this;
    reply.headers.emplace_back(std::move(name), std::move(value));
    return reply;
}

} // namespace support
