/*
 * Gives the render tests shared ways to count logged errors, keep files in a throwaway folder and
 * compare pixels with some tolerance. The functions are inline so that several test sources can
 * include them.
 */
#pragma once

#include "engine/render/Image.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace render_test {

// Error lines logged so far that contain `part`.
inline std::size_t CountErrors(const support::LogCapture& log, std::string_view part) {
    std::size_t n = 0;
    for (const auto& e : log.errors())
        if (e.find(part) != std::string::npos) ++n;
    return n;
}

// A fresh folder under the system temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("pellora-render-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor, which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Compares channel by channel with an inclusive limit: at tolerance 2, 100 matches 102 but not
// 103.
inline bool Near(engine::render::Rgba8 a, engine::render::Rgba8 b, int tolerance = 2) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// Pixels in the area that differ from `background`.
inline int CountDifferent(const engine::render::Image& image, const engine::render::IntRect& area,
                          engine::render::Rgba8 background) {
    // The right and bottom edges are exclusive, and the area must lie inside the image.
    int n = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (!Near(image.At(x, y), background, 8)) ++n;
    return n;
}

} // namespace render_test
