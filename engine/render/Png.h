#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

// PNG files of 8-bit RGBA pixels, written as RGB when every pixel is opaque. Reading also takes grey,
// grey+alpha, RGB, palette and 16-bit images (not interlaced ones), converted to RGBA.
class Png {
public:
    static bool Write(const std::filesystem::path& path, int width, int height,
                      std::span<const std::uint8_t> rgba);
    static bool Write(const std::filesystem::path& path, const Image& image);
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> rgba);

    // A damaged or unsupported file logs an error naming it and gives nothing.
    static std::optional<Image> Read(const std::filesystem::path& path);
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace engine::render
