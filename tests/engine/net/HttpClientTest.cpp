/*
 * Runs HttpClient against a scripted local backend and checks what a finished request reports as
 * result, status, text and error. A test scripts a reply for a path, starts a request, polls until
 * it is done and only then reads it. HttpClient::Poll takes no request, so one loop drives several
 * transfers together. LiveHandleCount is just as global, so a handle still held by one test would
 * upset the counts in a later one run by the same process.
 */
#include "engine/net/HttpClient.h"

#include "support/FakeBackend.h"
#include "support/PollUntilDone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <string>

using engine::net::HttpClient;
using engine::net::HttpResult;
using support::FakeBackend;
using support::FakeReply;
using support::PollUntilDone;
using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

// A port that was free a moment ago and has no listener now.
int ClosedPort() {
    // Binds to port 0, which makes the kernel choose a free port, and never calls listen, so a
    // later connect to that number is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    // sin_port is still 0 in the bound address, and only getsockname reveals the chosen number. It
    // has to run before close, while the socket still owns the port.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

// A small gzip body that unpacks to bytes zeros, so only the unpacked size can give it away.
std::string GzipOfZeros(std::size_t bytes) {
    const std::string zeros(bytes, '\0');
    z_stream stream{};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own zlib wrapper, to match the Content-Encoding the reply announces.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size for the settings above, so it must follow
    // deflateInit2. With that much room, one deflate call with Z_FINISH can write the whole
    // stream.
    std::string packed(deflateBound(&stream, zeros.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer from the worst-case bound to the bytes really written, or the body would
    // carry stray zeros after the gzip stream.
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// 16 * 1024 * 1024 is 16777216, so this is 16777217 bytes, the smallest body that is over 16 MB.
constexpr std::size_t kOverLimit = 16u * 1024 * 1024 + 1;

} // namespace

TEST(HttpClient, PostFormEncodesReservedBytesAndChineseAndKeepsFieldOrder) {
    FakeBackend backend;
    backend.Script("/api/login", FakeReply::Json(R"({"code":0})"));
    // Each awkward byte has its place here: a plus, a slash and equals signs in a value, Chinese
    // text with a space, and an ampersand inside a field name, which would split the field if
    // names went out unescaped.
    const engine::net::FormFields fields{
        {"token", "ab+c/d=="}, {"name", "张三 李"}, {"a&b", "c=d%"}, {"empty", ""}, {"app_name", "pellora"}};

    auto request = HttpClient::PostForm(backend.UrlOf("/api/login"), fields, 10);
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->text(), R"({"code":0})");
    auto received = backend.RequestsTo("/api/login");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // Only the start is compared, so a charset parameter after the type would still pass.
    EXPECT_THAT(received[0].Header("Content-Type"), testing::StartsWith("application/x-www-form-urlencoded"));
    // The plus must become %2B, because form decoding reads a bare plus as a space. The space
    // itself is sent as %20, and each Chinese character becomes its three UTF-8 bytes, so 张 is
    // %E5%BC%A0.
    EXPECT_EQ(received[0].body, "token=ab%2Bc%2Fd%3D%3D&name=%E5%BC%A0%E4%B8%89%20%E6%9D%8E&a%26b=c%3Dd%25"
                                "&empty=&app_name=pellora");
    // The backend's decoded view must equal the input, which shows that the escaping can be undone
    // and that the order is kept.
    EXPECT_EQ(received[0].fields, fields);
}

TEST(HttpClient, GetFetchesTheReplyText) {
    FakeBackend backend;
    backend.Script("/course/1.csv", FakeReply::Raw("a,b\n1,2\n", "text/csv"));

    auto request = HttpClient::Get(backend.UrlOf("/course/1.csv"), 10);
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "a,b\n1,2\n");
    EXPECT_TRUE(request->error().empty());
    ASSERT_EQ(backend.requests().size(), 1u);
    EXPECT_EQ(backend.requests()[0].method, "GET");
    // The request object is still alive here, so its handle was given back on completion and not
    // on destruction.
    EXPECT_EQ(HttpClient::LiveHandleCount(), 0);
}

// One row of the table below: the scripted reply, the time allowed for it and what the finished
// request must then report.
struct ReplyCase {
    const char* name;
    FakeReply reply;
    double timeoutSeconds;
    HttpResult result;
    // Stays 0 when no HTTP response came in, as in the timeout and closed connection rows.
    long status;
    std::string text;
    // A piece the error text must contain. An empty piece matches any text, so such a row leans on
    // the separate check that an error is present.
    std::string errorPart;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class HttpClientReply : public testing::TestWithParam<ReplyCase> {};

TEST_P(HttpClientReply, ReportsTheTransportResult) {
    const auto& c = GetParam();
    FakeBackend backend;
    backend.Script("/api/call", c.reply);

    auto request = HttpClient::PostForm(backend.UrlOf("/api/call"), {{"id", "1"}}, c.timeoutSeconds);
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(request->result(), c.result);
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->text(), c.text);
    EXPECT_THAT(request->error(), HasSubstr(c.errorPart));
    // Ties the two together in both directions: a success carries no error text, and every other
    // result must carry some.
    EXPECT_EQ(request->error().empty(), c.result == HttpResult::Success);
    EXPECT_EQ(HttpClient::LiveHandleCount(), 0);
}

// An HTTP error status keeps its body, so the 500 row still expects its text, while a body that
// cannot be unpacked or is too large leaves status 200 with no text. The timeout row sets a 5 s
// delay against a limit of 1 s. The last row sends few bytes, so the limit has to hold for the
// unpacked size too. The names end up in the test names, so they must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientReply,
    testing::Values(
        ReplyCase{"Json", FakeReply::Json("[ ]"), 10, HttpResult::Success, 200, "[ ]", ""},
        ReplyCase{"Html", FakeReply::Raw("<html>oops</html>"), 10, HttpResult::Success, 200,
                  "<html>oops</html>", ""},
        ReplyCase{"ServerError", FakeReply::Status(500, "boom"), 10, HttpResult::ProtocolError, 500, "boom",
                  "500"},
        ReplyCase{"NotFound", FakeReply::Status(404), 10, HttpResult::ProtocolError, 404, "", "404"},
        ReplyCase{"TimeOut", FakeReply::Delay(5s), 1, HttpResult::ConnectionError, 0, "", "timed out"},
        ReplyCase{"Closed", FakeReply::Close(), 10, HttpResult::ConnectionError, 0, "", ""},
        ReplyCase{"BadEncoding",
                  FakeReply::Raw("not gzip at all", "application/octet-stream")
                      .WithHeader("Content-Encoding", "gzip"),
                  10, HttpResult::DataProcessingError, 200, "", ""},
        ReplyCase{"TooLargeAnnounced", FakeReply::Raw(std::string(kOverLimit, 'x'), "text/plain"), 10,
                  HttpResult::DataProcessingError, 200, "", "larger than 16 MB"},
        ReplyCase{"TooLargeUnpacked",
                  FakeReply::Raw(GzipOfZeros(kOverLimit), "application/json")
                      .WithHeader("Content-Encoding", "gzip"),
                  10, HttpResult::DataProcessingError, 200, "", "larger than 16 MB"}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST(HttpClient, ClosedPortIsAConnectionError) {
    auto request = HttpClient::Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/api", 10);
    ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->status(), 0);
    EXPECT_FALSE(request->error().empty());
}

TEST(HttpClient, RefusesNonHttpAddressesWithoutARequest) {
    FakeBackend backend;
    const std::string hostPort = "127.0.0.1:" + std::to_string(backend.port());
    // The ftp, gopher and httpx addresses point at the running backend, so a connection that
    // slipped through could show up there. The httpx one also catches a check that merely looks
    // for a leading "http".
    for (const std::string& url : std::vector<std::string>{"file:///etc/hostname", "ftp://" + hostPort + "/x",
                                                           "gopher://" + hostPort + "/",
                                                           "httpx://" + hostPort + "/", "", "/api/login"}) {
        SCOPED_TRACE(url);
        auto request = HttpClient::PostForm(url, {{"a", "b"}}, 10);
        // Nothing has polled yet, so the refusal must be complete when PostForm returns.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), HttpResult::ConnectionError);
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(HttpClient::LiveHandleCount(), 0);
    }
    EXPECT_TRUE(backend.requests().empty());
}

TEST(HttpClient, FollowsRedirectsOnlyToHttpAndAtMostFive) {
    FakeBackend backend;
    backend.Script("/moved", FakeReply::Redirect("/target"));
    backend.Script("/target", FakeReply::Json(R"({"ok":1})"));
    backend.Script("/to-file", FakeReply::Redirect("file:///etc/hostname"));
    backend.Script("/loop", FakeReply::Redirect("/loop"));

    // All three are started before the first poll, so they are in flight together.
    auto moved = HttpClient::Get(backend.UrlOf("/moved"), 10);
    auto toFile = HttpClient::Get(backend.UrlOf("/to-file"), 10);
    auto loop = HttpClient::Get(backend.UrlOf("/loop"), 10);
    for (const auto* request : {moved.get(), toFile.get(), loop.get()})
        ASSERT_TRUE(PollUntilDone(*request));

    EXPECT_EQ(moved->result(), HttpResult::Success);
    EXPECT_EQ(moved->text(), R"({"ok":1})");
    EXPECT_EQ(toFile->result(), HttpResult::ConnectionError);
    EXPECT_EQ(loop->result(), HttpResult::ConnectionError);
    // The first request plus five followed redirects make six; the redirect in the sixth reply is
    // not followed.
    EXPECT_EQ(backend.RequestsTo("/loop").size(), 6u);
}

TEST(HttpClient, DroppingOrAbortingAnUnfinishedRequestFreesItsHandle) {
    FakeBackend backend;
    backend.Script("/slow", FakeReply::Delay(30s));
    auto dropped = HttpClient::Get(backend.UrlOf("/slow"), 60);
    auto aborted = HttpClient::Get(backend.UrlOf("/slow"), 60);
    EXPECT_EQ(HttpClient::LiveHandleCount(), 2);
    // Polls between short waits until both requests have reached the backend, so that what is
    // dropped and aborted below are transfers really under way.
    while (!backend.WaitForRequests(2, 1ms))
        HttpClient::Poll();

    // Giving up the pointer is enough to free the handle, with no Abort before it.
    dropped.reset();
    EXPECT_EQ(HttpClient::LiveHandleCount(), 1);
    // Unlike the dropped request, this one stays readable: it counts as done, with a connection
    // error as its result.
    aborted->Abort();
    EXPECT_EQ(HttpClient::LiveHandleCount(), 0);
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->result(), HttpResult::ConnectionError);
    // A later Poll must neither touch the two removed transfers nor change the result already set.
    HttpClient::Poll();
    EXPECT_EQ(aborted->result(), HttpResult::ConnectionError);
}

TEST(HttpClient, PollReturnsAtOnceWhileAReplyIsPending) {
    FakeBackend backend;
    backend.Script("/slow", FakeReply::Delay(10s));
    auto request = HttpClient::Get(backend.UrlOf("/slow"), 60);
    while (!backend.WaitForRequests(1, 1ms))
        HttpClient::Poll();

    // Were a Poll to wait for the reply, or even for 50 ms, the reply would be in before the last one.
    for (int i = 0; i < 200; ++i)
        HttpClient::Poll();
    // 200 polls of 50 ms would add up to 10 s, which is the scripted delay. Whoever changes the
    // loop count or the delay has to keep the two in step.
    EXPECT_FALSE(request->isDone());
}
