#pragma once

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
    // Releases the font and the sprite book (at shutdown, or for a test that needs a fresh start).
    static void Reset();

    static std::filesystem::path DefaultAssetsFolder();
    // "sprites.json", then every "sprites-*.json" beside it in name order.
    [[nodiscard]] static std::vector<std::filesystem::path>
    SpriteBookFiles(const std::filesystem::path& folder);
};

} // namespace engine::render
