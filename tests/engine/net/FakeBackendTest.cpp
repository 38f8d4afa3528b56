#include "support/FakeBackend.h"

#include "engine/net/HttpClient.h"
#include "support/PollUntilDone.h"

#include <gtest/gtest.h>

using engine::net::HttpClient;
using support::FakeBackend;
using support::FakeReply;
using namespace std::chrono_literals;

namespace {

// Blocks until the request is done and returns status and body as a pair. It uses EXPECT because
// ASSERT needs a function that returns void.
std::pair<long, std::string> Fetch(const FakeBackend& backend, const std::string& path) {
    auto request = HttpClient::Get(backend.UrlOf(path), 10);
    EXPECT_TRUE(support::PollUntilDone(*request));
    return {request->status(), request->text()};
}

} // namespace

TEST(FakeBackend, QueuedRepliesAreTakenInTurnAndTheLastRepeats) {
    FakeBackend backend;
    backend.Script("/a", {FakeReply::Json("1"), FakeReply::Status(500, "2")});
    const std::pair<long, std::string> expected[] = {{200, "1"}, {500, "2"}, {500, "2"}};
    for (const auto& reply : expected)
        EXPECT_EQ(Fetch(backend, "/a"), reply);

    // A new script for the same path replaces the old one; otherwise the repeating 500 would still
    // answer.
    backend.Script("/a", FakeReply::Json("3"));
    EXPECT_EQ(Fetch(backend, "/a"), (std::pair<long, std::string>{200, "3"}));
}

TEST(FakeBackend, UnscriptedPathsGetTheDefault) {
    FakeBackend backend;
    EXPECT_EQ(Fetch(backend, "/nothing").first, 404);
    backend.SetDefault(FakeReply::Json("{}"));
    EXPECT_EQ(Fetch(backend, "/nothing"), (std::pair<long, std::string>{200, "{}"}));
}

TEST(FakeBackend, RecordsEveryRequestAndWaitsForThem) {
    FakeBackend backend;
    // With no wait allowed and nothing received yet, this must give false.
    EXPECT_FALSE(backend.WaitForRequests(1, 0ms));
    // Both requests are started before either is polled, so the two may be in progress together.
    auto post = HttpClient::PostForm(backend.UrlOf("/api/edit"), {{"b", "2"}, {"a", "1+1"}}, 10);
    auto get = HttpClient::Get(backend.UrlOf("/api/list"), 10);
    ASSERT_TRUE(support::PollUntilDone(*post));
    ASSERT_TRUE(support::PollUntilDone(*get));

    // Both replies have arrived, so no further waiting should be needed.
    EXPECT_TRUE(backend.WaitForRequests(2, 0ms));
    auto edits = backend.RequestsTo("/api/edit");
    ASSERT_EQ(edits.size(), 1u);
    // The fields keep the order in which they were sent, not alphabetical order.
    EXPECT_EQ(edits[0].FieldNames(), (std::vector<std::string>{"b", "a"}));
    // In form encoding a bare plus means a space, so this value survives only if the client
    // escapes it and the backend decodes it.
    EXPECT_EQ(edits[0].fields[1].second, "1+1");
    EXPECT_EQ(edits[0].Header("host"), "127.0.0.1:" + std::to_string(backend.port()));
    EXPECT_EQ(backend.RequestsTo("/api/list").size(), 1u);
    EXPECT_EQ(backend.requests().size(), 2u);
}
