// Sequential requests to the fake backend through the polled client, against cpp-httplib's own
// blocking client as the baseline for the server's time; the gap is what the polled client adds.
// Inside the app, requests wait in a routine on the headless frame loop, which runs frames in real
// time while a request is out: there the cost of a request is counted in frames.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "support/FakeBackend.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>

namespace {

using engine::net::HttpClient;
using engine::net::HttpResult;

constexpr int kRequests = 200;
constexpr const char* kPath = "/api/GetTrainingNorm";
constexpr const char* kReply = R"({"code":0,"message":"","data":{"norm":[1,2,3]}})";

void ScriptBackend(support::FakeBackend& backend) {
    backend.Script(kPath, support::FakeReply::Json(kReply));
}

void Await(benchmark::State& state, const engine::net::HttpRequest& request) {
    while (!request.isDone())
        HttpClient::Poll();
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

engine::Routine SequentialGets(std::string url, int count, int& failures) {
    for (int i = 0; i < count; ++i) {
        auto request = HttpClient::Get(url, 10);
        co_await request;
        if (request->result() != HttpResult::Success) ++failures;
    }
}

// The server answers after about a millisecond, as the issue's measure had it.
void RequestsInsideTheApp(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    support::FakeBackend backend;
    backend.Script(kPath,
                   support::FakeReply::Delay(std::chrono::milliseconds(1), support::FakeReply::Json(kReply)));
    const auto url = backend.UrlOf(kPath);
    engine::Engine engine({engine::ClockMode::Virtual});
    engine::platform::PlatformHooks::Install(engine);
    auto& host = engine::GameObject::Create("Host").AddComponent<engine::Component>();
    constexpr int kSequence = 20;
    long long frames = 0;
    double seconds = 0;
    int failures = 0;
    for (auto _ : state) {
        const auto firstFrame = engine::Time::frameCount();
        const auto start = std::chrono::steady_clock::now();
        const auto handle = host.StartRoutine(SequentialGets(url, kSequence, failures));
        while (handle.isRunning())
            engine.RunFrame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += engine::Time::frameCount() - firstFrame;
    }
    if (failures > 0) state.SkipWithError("a request failed");
    const double requests = static_cast<double>(state.iterations()) * kSequence;
    state.counters["frames_per_request"] = static_cast<double>(frames) / requests;
    state.counters["ms_per_request"] = seconds * 1e3 / requests;
    state.SetLabel("goal: the reply handled in the frame it arrives, at most one frame per request");
}

} // namespace

BENCHMARK(RequestsInsideTheApp)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PolledClientGet)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(PolledClientPostForm)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineBlockingClientGet)->Iterations(kRequests)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
