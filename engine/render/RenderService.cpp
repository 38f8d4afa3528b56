#include "engine/render/RenderService.h"

#include "engine/storage/Paths.h"

#include <algorithm>
#include <system_error>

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
    return Paths::AssetsFolder();
}

void RenderService::Configure(Settings settings) {
    Reset();
    State().settings = std::move(settings);
}

const RenderService::Settings& RenderService::settings() {
    return State().settings;
}

std::vector<std::filesystem::path> RenderService::SpriteBookFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files{folder / "sprites.json"};
    std::vector<std::filesystem::path> extra;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        auto name = entry.path().filename().string();
        if (name.starts_with("sprites-") && name.ends_with(".json")) extra.push_back(entry.path());
    }
    std::sort(extra.begin(), extra.end());
    files.insert(files.end(), extra.begin(), extra.end());
    return files;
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
        for (const auto& file : SpriteBookFiles(state.settings.assetsFolder))
            state.sprites->Load(file);
    }
    return *state.sprites;
}

void RenderService::Reset() {
    auto& state = State();
    state.text.reset();
    state.sprites.reset();
}

} // namespace engine::render
