#include "support/AppOverBackendFixture.h"

#include "engine/automation/ScriptParser.h"
#include "engine/automation/UiAutomationHooks.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace support {

void AppOverBackendFixture::SetUp() {
    PlatformFixture::SetUp();
    OpenApp(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork, backend.baseUrl());
    ASSERT_TRUE(assets->loadedCleanly());
    // The virtual clock outruns the loopback server; frames wait a little while a request is out.
    throttle_ = engine().AddFrameHook(engine::FramePhase::Input, [] {
        if (engine::net::HttpClient::LiveHandleCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
}

void AppOverBackendFixture::TearDown() {
    driver.reset();
    engine().RemoveFrameHook(throttle_);
    PlatformFixture::TearDown();
    CloseApp();
}

void AppOverBackendFixture::StartApp() {
    engine::SceneManager::LoadScene("Root");
    driver.emplace(engine(), engine::automation::UiAutomationHooks::Make(composer));
}

std::string AppOverBackendFixture::PathOf(const char* key) const {
    // Cuts by length: with a 20-character base, a 28-character URI leaves its last 8. The key must
    // be in the list.
    return assets->URIList().GetElement(key)->URI.substr(backend.baseUrl().size());
}

std::string AppOverBackendFixture::Run(const std::string& script) {
    auto parsed = engine::automation::ScriptParser::Parse(script);
    // A script that does not parse is rejected whole, before its first command runs.
    if (!parsed.error.empty()) return parsed.error;
    return driver->Run(parsed.commands).message;
}

std::string AppOverBackendFixture::TextAt(const std::string& path) {
    auto* object = engine::SceneManager::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    // A missing object or text component also gives "", the same as an empty label.
    return text ? text->text() : "";
}

} // namespace support
