#include "engine/render/RenderService.h"

#include <memory>

namespace engine::render {
namespace {

struct RenderState {
    RenderService::Settings settings;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<SpriteBook> sprites;
};

RenderState& State() {
    static RenderState state;
    return state;
}

} // namespace

std::filesystem::path RenderService::DefaultAssetsFolder() {
    return std::filesystem::path(PELLORA_SOURCE_DIR) / "assets";
}

void RenderService::Configure(Settings settings) {
    Reset();
    State().settings = std::move(settings);
}

const RenderService::Settings& RenderService::settings() {
    return State().settings;
}

TextRenderer& RenderService::Text() {
    auto& state = State();
    if (!state.text) state.text = std::make_unique<TextRenderer>(state.settings.fontPath);
    return *state.text;
}

SpriteBook& RenderService::Sprites() {
    auto& state = State();
    if (!state.sprites) {
        state.sprites = std::make_unique<SpriteBook>();
        state.sprites->Load(state.settings.assetsFolder / "sprites.json");
    }
    return *state.sprites;
}

void RenderService::Reset() {
    auto& state = State();
    state.text.reset();
    state.sprites.reset();
}

} // namespace engine::render
