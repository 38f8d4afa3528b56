/*
 * Adds a clean UI event state to the engine fixture, resetting it before and after each test, and
 * offers empty scenes and a draw list.
 */
#include "support/UiFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace support {

void UiFixture::SetUp() {
    EngineFixture::SetUp();
    engine::ui::EventSystem::Reset();
}

void UiFixture::TearDown() {
    engine::ui::EventSystem::Reset();
    EngineFixture::TearDown();
}

engine::Scene& UiFixture::NewScene(const std::string& name) {
    // Registered first because LoadScene goes by name; the result is dereferenced, so the load
    // must be complete after the one frame.
    engine::SceneRegistry::Register(name, [](engine::Scene&) {});
    engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
    RunFrames(1);
    return *engine::SceneManager::GetSceneByName(name);
}

engine::render::DrawList UiFixture::Draw() {
    engine::render::DrawList list;
    engine::ui::UiRenderer::BuildDrawList(list);
    return list;
}

} // namespace support
