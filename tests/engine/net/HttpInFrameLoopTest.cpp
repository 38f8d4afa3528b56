#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include "support/FakeBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::net::HttpClient;
using engine::net::HttpResult;

engine::Routine SequentialGets(std::string url, int count, int& succeeded) {
    for (int i = 0; i < count; ++i) {
        auto request = HttpClient::Get(url, 10);
        co_await request;
        if (request->result() == HttpResult::Success) ++succeeded;
    }
}

// On the headless loop a frame waits in real time while a request is out; a reply that arrived in
// that wait is handled by the same frame's routines, so a sequence costs about one frame a request.
TEST(HttpInFrameLoop, ARoutineGetsEachReplyInTheFrameAfterItsRequest) {
    support::FakeBackend backend;
    backend.Script("/api/ping", support::FakeReply::Json("{}"));
    engine::Engine engine({engine::ClockMode::Virtual});
    engine::platform::PlatformHooks::Install(engine);
    auto& host = engine::GameObject::Create("Host").AddComponent<engine::Component>();
    constexpr int kRequests = 5;
    int succeeded = 0;
    const auto firstFrame = engine::Time::frameCount();
    const auto handle = host.StartRoutine(SequentialGets(backend.UrlOf("/api/ping"), kRequests, succeeded));
    while (handle.isRunning() && engine::Time::frameCount() - firstFrame < 100)
        engine.RunFrame();
    EXPECT_EQ(succeeded, kRequests);
    // Two frames a request would mean a reply waited a frame after it arrived.
    EXPECT_LT(engine::Time::frameCount() - firstFrame, 2 * kRequests);
}

} // namespace
