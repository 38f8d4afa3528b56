#pragma once

#include "core/PlayerConfigureScriptableObject.h"

#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/core/Engine.h"

#include "support/AppFixture.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"

#include <memory>
#include <optional>
#include <string>

namespace support {

// The app as the launcher builds it, over the fake backend, online, with stored preferences in the
// data folder; driven by automation lines through the same driver and hooks as
// `pellora --headless --script`. StartApp loads "Root".
class AppOverBackendFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void StartApp();
    [[nodiscard]] PlayerConfigureScriptableObject& configure() const { return assets->PlayerConfigure(); }
    // The endpoint's path on the fake backend.
    [[nodiscard]] std::string PathOf(const char* key) const;
    // Runs script lines; the failing line's message, or "" when all passed.
    std::string Run(const std::string& script);
    [[nodiscard]] static std::string TextAt(const std::string& path);

    FakeBackend backend;
    LogCapture log;
    engine::automation::FrameComposer composer;
    std::optional<engine::automation::ScriptDriver> driver;

private:
    engine::Engine::HookToken throttle_ = 0;
};

} // namespace support
