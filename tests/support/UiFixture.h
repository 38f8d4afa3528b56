#pragma once

#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"

#include <string>

namespace engine {
class Scene;
}

namespace support {

// A headless engine (EngineFixture) with a fresh pointer and focus, and loaded scenes to build UI in.
class UiFixture : public EngineFixture {
public:
    void SetUp() override;
    void TearDown() override;
    // A new engine for the next case of a table.
    void Restart() {
        TearDown();
        SetUp();
    }

    // An empty scene, loaded additively over the ones already loaded (one frame runs).
    engine::Scene& NewScene(const std::string& name = "Test");
    [[nodiscard]] static engine::render::DrawList Draw();
};

} // namespace support
