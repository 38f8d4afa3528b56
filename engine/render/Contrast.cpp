/*
 * Converts sRGB channels to linear light, weights them into one luminance and compares two such
 * luminances. Alpha plays no part there, so a translucent colour needs Over first.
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
    // Taking max and min makes the arguments interchangeable; black and white give 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Contrast::Over(const Color& top, const Color& bottom) {
    float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + bottom.r * (1 - a), top.g * a + bottom.g * (1 - a), top.b * a + bottom.b * (1 - a),
            1};
}

} // namespace engine::render
