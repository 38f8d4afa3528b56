#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/TextRenderer.h"

#include <filesystem>
#include <vector>

namespace engine::render {

// The process's shared drawing resources: the font and the sprite book of the assets folder, loaded on
// first use. The window and screenshots draw with them.
class RenderService {
public:
    struct Settings {
        std::filesystem::path assetsFolder = DefaultAssetsFolder();
        std::filesystem::path fontPath = TextRenderer::DefaultFontPath();
    };

    // Drops what was loaded; the next use loads from the new settings.
    static void Configure(Settings settings);
    [[nodiscard]] static const Settings& settings();

    static TextRenderer& Text();
    static SpriteBook& Sprites();
    // Draws a frame off screen (screenshots) with the shared font and sprite book. One canvas and one
    // frame buffer serve every call, so a series of frames keeps its fitted texts and its memory. The
    // reference is valid until the next call or Reset.
    static const Image& RenderOffscreen(const DrawList& list, int width, int height);
    // Releases the font, the sprite book and the offscreen canvas (at shutdown, or for a test that needs a
    // fresh start).
    static void Reset();

    static std::filesystem::path DefaultAssetsFolder();
    // "sprites.json", then every "sprites-*.json" beside it in name order.
    [[nodiscard]] static std::vector<std::filesystem::path>
    SpriteBookFiles(const std::filesystem::path& folder);
};

} // namespace engine::render
