/*
 * Keeps one process-wide state holding the settings, text renderer, sprite book and offscreen
 * canvas, each object built when first asked for. RenderOffscreen pulls in the other two through
 * Text and Sprites, and the canvas goes on using them. Configure therefore resets everything
 * before it stores new settings, so nothing built from the old ones lives on.
 */
#include "engine/render/RenderService.h"

#include "engine/render/SoftwareCanvas.h"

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
    // Holds references to text and sprites: released before them.
    std::unique_ptr<SoftwareCanvas> offscreen;
    Image offscreenFrame;
};

// Built on the first call, so no other static object's start-up order matters.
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
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, leaving just "sprites.json" in the list.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        auto name = entry.path().filename().string();
        if (name.starts_with("sprites-") && name.ends_with(".json")) extra.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the load order the same on each run.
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

const Image& RenderService::RenderOffscreen(const DrawList& list, int width, int height) {
    auto& state = State();
    if (!state.offscreen) state.offscreen = std::make_unique<SoftwareCanvas>(Text(), Sprites());
    width = std::max(width, 1);
    height = std::max(height, 1);
    Image& frame = state.offscreenFrame;
    // The buffer is replaced only when the size changes. Sizes below 1 were raised to 1 above.
    if (frame.width() != width || frame.height() != height) frame = Image(width, height);
    state.offscreen->Render(list, frame);
    return frame;
}

void RenderService::Reset() {
    auto& state = State();
    // The canvas goes first because it refers to the text renderer and sprite book released below.
    state.offscreen.reset();
    state.offscreenFrame = Image();
    state.text.reset();
    state.sprites.reset();
}

} // namespace engine::render
