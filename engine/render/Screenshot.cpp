/*
 * Renders a draw list through the shared offscreen canvas and writes it as a PNG, after refusing
 * sides outside 1 to 16384 with a logged error.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"

namespace engine::render {

bool Screenshot::Save(const DrawList& list, const std::filesystem::path& path, int width, int height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Error("Screenshot size out of range: " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    return Png::Write(path, RenderService::RenderOffscreen(list, width, height));
}

} // namespace engine::render
