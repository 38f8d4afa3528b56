// Sequential requests to the fake backend through the polled client, against cpp-httplib's own
// blocking client as the baseline for the server's time; the gap is what the polled client adds.
#include "engine/net/HttpClient.h"
#include "support/FakeBackend.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace {

using engine::net::HttpClient;
using engine::net::HttpResult;

constexpr int kRequests = 200;
constexpr const char* kPath = "/api/GetTrainingNorm";
constexpr const char* kReply = R"({"code":0,"message":"","data":{"norm":[1,2,3]}})";

void ScriptBackend(support::FakeBackend& backend) { backend.Script(kPath, support::FakeReply::Json(kReply)); }

void Await(benchmark::State& state, const engine::net::HttpRequest& request) {
    while (!request.isDone()) HttpClient::Poll();
    if (request.result() != HttpResult::Success) state.SkipWithError(request.error().c_str());
}

void PolledClientGet(benchmark::State& state) {
    support::FakeBackend backend;
    ScriptBackend(backend);
    const auto url = backend.UrlOf(kPath);
    for (auto _ : state) {
        auto request = HttpClient::Get(url, 10);
        Await(state, *request);
    }
}

void PolledClientPostForm(benchmark::State& state) {
    support::FakeBackend backend;
    ScriptBackend(backend);
    const auto url = backend.UrlOf(kPath);
    const engine::net::FormFields fields{{"training_type", "bm05"}, {"age", "72"}, {"device", "pellora"}};
    for (auto _ : state) {
        auto request = HttpClient::PostForm(url, fields, 10);
        Await(state, *request);
    }
}

void BaselineBlockingClientGet(benchmark::State& state) {
    support::FakeBackend backend;
    ScriptBackend(backend);
    httplib::Client client(backend.baseUrl());
    client.set_keep_alive(true);
    // The same compression as the polled client asks for, so the server does the same work.
    client.set_default_headers({{"Accept-Encoding", "gzip"}});
    for (auto _ : state) {
        auto reply = client.Get(kPath);
        if (!reply || reply->status != 200) state.SkipWithError("baseline request failed");
    }
}

} // namespace

BENCHMARK(PolledClientGet)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(PolledClientPostForm)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineBlockingClientGet)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
