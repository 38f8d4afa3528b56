#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::render {

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline Rgba8 ToRgba8(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Source-over of an opaque-coloured source with `alpha` in 0..255 onto one RGBA pixel.
inline void BlendPixel(std::uint8_t* dst, Rgba8 src, unsigned alpha) {
    if (alpha == 0) return;
    if (alpha >= 255) {
        dst[0] = src.r;
        dst[1] = src.g;
        dst[2] = src.b;
        dst[3] = 255;
        return;
    }
    unsigned inv = 255 - alpha;
    dst[0] = static_cast<std::uint8_t>((src.r * alpha + dst[0] * inv + 127) / 255);
    dst[1] = static_cast<std::uint8_t>((src.g * alpha + dst[1] * inv + 127) / 255);
    dst[2] = static_cast<std::uint8_t>((src.b * alpha + dst[2] * inv + 127) / 255);
    dst[3] = static_cast<std::uint8_t>(alpha + (dst[3] * inv + 127) / 255);
}

} // namespace engine::render
