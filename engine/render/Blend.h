#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::render {

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline Rgba8 ToRgba8(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

inline Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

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

// Pixels as 32-bit words (bytes R, G, B, A in memory) let two channels blend in one multiply.
inline std::uint32_t Pack(Rgba8 c) {
    std::uint32_t word;
    std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&word, bytes, 4);
    return word;
}

// Coverage 0..255 to a blend weight 0..256, so that full coverage copies the source exactly.
inline unsigned Weight(unsigned alpha) {
    return alpha + (alpha >> 7);
}

// Mixes `src` over the pixel at `dst` with weight 0..256; an opaque source keeps an opaque pixel opaque.
inline void MixPixel(std::uint8_t* dst, std::uint32_t src, unsigned weight) {
    std::uint32_t d;
    std::memcpy(&d, dst, 4);
    unsigned inv = 256 - weight;
    std::uint32_t rb = (((src & 0x00FF00FFu) * weight + (d & 0x00FF00FFu) * inv) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = (((src >> 8) & 0x00FF00FFu) * weight + ((d >> 8) & 0x00FF00FFu) * inv) & 0xFF00FF00u;
    d = rb | ga;
    std::memcpy(dst, &d, 4);
}

// MixPixel per channel in 16 bits: the same arithmetic as on packed words, so the same result to the
// bit, in a form the compiler vectorises, several pixels an instruction. `weight` is 0..256.
inline void MixChannels(std::uint8_t* dst, const std::array<std::uint16_t, 4>& src, std::uint16_t weight) {
    auto inv = static_cast<std::uint16_t>(256 - weight);
    for (std::size_t c = 0; c < 4; ++c) // the sum stays below 2^16: at most 255 * 256
        dst[c] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(src[c] * weight + dst[c] * inv) >> 8);
}

inline std::array<std::uint16_t, 4> Channels(Rgba8 c) {
    return {c.r, c.g, c.b, c.a};
}

// Mixes an opaque `src` over `count` pixels, each with weight coverage[i] (0..255) times `alpha` (0..256).
inline void MixCoverageRow(std::uint8_t* dst, const std::uint8_t* coverage, int count, Rgba8 src,
                           unsigned alpha) {
    src.a = 255;
    const auto channels = Channels(src);
    auto pixel = [dst](int i) { return dst + static_cast<std::size_t>(i) * 4; };
    if (alpha >= 256) {
        for (int i = 0; i < count; ++i)
            MixChannels(pixel(i), channels, static_cast<std::uint16_t>(Weight(coverage[i])));
    } else {
        for (int i = 0; i < count; ++i)
            MixChannels(pixel(i), channels, static_cast<std::uint16_t>((Weight(coverage[i]) * alpha) >> 8));
    }
}

// A run of `count` pixels at one coverage.
inline void MixSpan(std::uint8_t* dst, int count, std::uint32_t src, unsigned weight) {
    if (weight == 0 || count <= 0) return;
    if (weight >= 256) {
        for (int i = 0; i < count; ++i)
            std::memcpy(dst + static_cast<std::size_t>(i) * 4, &src, 4);
        return;
    }
    std::uint8_t bytes[4];
    std::memcpy(bytes, &src, 4);
    const std::array<std::uint16_t, 4> channels{bytes[0], bytes[1], bytes[2], bytes[3]};
    for (int i = 0; i < count; ++i)
        MixChannels(dst + static_cast<std::size_t>(i) * 4, channels, static_cast<std::uint16_t>(weight));
}

} // namespace engine::render
