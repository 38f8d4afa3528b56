/*
 * Linearises sRGB channels and weights them into a luminance, then compares two luminances as a
 * ratio; ShadeApart searches on that ratio for the smallest mix that reaches it.
 */
#include "engine/render/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

float Linear(float channel) {
    float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

} // namespace

float Contrast::Luminance(const Color& color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

float Contrast::Ratio(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Contrast::Over(const Color& top, const Color& bottom) {
    float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a),
            1};
}

Color Contrast::ShadeApart(const Color& color, float ratio) {
    const Color opaque{color.r, color.g, color.b, 1};
    // Which end leaves more room: past mid-grey only black can reach a large ratio.
    const bool lighten = Luminance(opaque) < 0.18f;
    // At luminance 0.18 the two ends are about even: white gives 1.05 / 0.23 = 4.57, black 0.23 /
    // 0.05 = 4.6.
    const float end = lighten ? 1.0f : 0.0f;
    auto mix = [&](float t) {
        return Color{opaque.r + (end - opaque.r) * t, opaque.g + (end - opaque.g) * t,
                     opaque.b + (end - opaque.b) * t, 1};
    };
    // The ratio grows with t, so bisection applies: `high` moves only to mixes that reach `ratio`.
    // If none does, it stays 1 and the result is plain white or black.
    float low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const float mid = (low + high) / 2;
        (Ratio(opaque, mix(mid)) >= ratio ? high : low) = mid;
    }
    Color shaded = mix(high);
    shaded.a = color.a;
    return shaded;
}

} // namespace engine::render
