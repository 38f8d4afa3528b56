#pragma once

#include "engine/render/DrawList.h"

#include <filesystem>

namespace engine::render {

// A frame rendered offscreen to a PNG file, with the shared font and sprite book; works headless.
class Screenshot {
public:
    static bool Save(const DrawList& list, const std::filesystem::path& path, int width = 1024,
                     int height = 768);
};

} // namespace engine::render
