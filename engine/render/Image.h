#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::render {

// Straight-alpha colour with 8-bit channels, the pixel format of an Image.
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool Empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] int Width() const { return x1 - x0; }
    [[nodiscard]] int Height() const { return y1 - y0; }
    [[nodiscard]] IntRect Intersect(const IntRect& o) const;
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// An RGBA pixel buffer, rows top to bottom, bytes in R, G, B, A order.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool Empty() const { return width_ == 0 || height_ == 0; }
    [[nodiscard]] IntRect Bounds() const { return {0, 0, width_, height_}; }

    [[nodiscard]] Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 color);
    void Fill(Rgba8 color);
    void Fill(const IntRect& area, Rgba8 color);

    [[nodiscard]] std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * Stride(); }
    [[nodiscard]] const std::uint8_t* Row(int y) const {
        return bytes_.data() + static_cast<std::size_t>(y) * Stride();
    }
    [[nodiscard]] std::size_t Stride() const { return static_cast<std::size_t>(width_) * 4; }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace engine::render
