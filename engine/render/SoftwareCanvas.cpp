/*
 * Draws a DrawList into an Image on the CPU. Render sets the target, the letterbox and the bottom
 * of the clip stack, then hands each usable command in list order to its Draw overload, which
 * scales the logical rect to target pixels. Shapes go on as contours through Fill to the
 * rasterizer, while text and images are blitted from glyph masks or pixels, through DrawSampled
 * when they are turned or stretched. The drawing methods share target_, box_ and clips_, so they
 * need Render to have set these up first.
 */
#include "engine/render/SoftwareCanvas.h"

#include "engine/core/Log.h"
#include "engine/render/Blend.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/TextPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace engine::render {
namespace {

// Premultiplied colour of one source texel.
struct Texel {
    // Channels are multiplied by alpha before interpolation, so a fully transparent neighbour adds
    // no colour of its own to a soft edge.
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr float kSpriteCornerShare = 0.2f; // corner radius of a "rounded" sprite, of its shorter side
constexpr float kSpriteTextShare = 0.7f;   // glyph size of a sprite's text, of its height

// Beyond this a coordinate is nonsense rather than off-screen, and would overflow pixel arithmetic.
constexpr float kCoordinateLimit = 1e6f;

// Infinities and NaN fail here, so later conversions to int start from bounded values.
bool Usable(float v) {
    return std::isfinite(v) && std::fabs(v) <= kCoordinateLimit;
}
bool Usable(const RectF& r) {
    return Usable(r.x) && Usable(r.y) && Usable(r.w) && Usable(r.h) && r.w >= 0 && r.h >= 0;
}

// Checks the numbers the matching Draw overload feeds into geometry, so Render can drop a bad
// command before anything is drawn.
bool Usable(const DrawCommand& command) {
    return std::visit(
        [](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, PopClip>) {
                // A pop carries no numbers and must always run, or the clip stack would stay one
                // level too deep.
                return true;
            } else if constexpr (std::is_same_v<T, DrawRect>) {
                return Usable(c.rect) && Usable(c.cornerRadius) && Usable(c.outline) &&
                       Usable(c.rotationDegrees);
            } else if constexpr (std::is_same_v<T, DrawRadial>) {
                return Usable(c.rect) && std::isfinite(c.fillAmount);
            } else if constexpr (std::is_same_v<T, DrawText>) {
                return Usable(c.rect) && Usable(c.fontSize);
            } else if constexpr (std::is_same_v<T, DrawSprite>) {
                return Usable(c.rect) && Usable(c.rotationDegrees);
            } else {
                // PushClip is the one type left for this branch.
                return Usable(c.rect);
            }
        },
        command);
}

// Rounds outwards so that partly covered pixels are included: x from 10.3 to 20.1 gives [10, 21).
IntRect PixelBounds(const Contour& corners) {
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // A contour without points leaves the starting infinities in place; converting those to int is
    // undefined, so the answer is an empty rectangle.
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY))
        return {};
    // 2^24 is well inside int, and floats still hold every whole number up to it.
    constexpr float kLimit = 1 << 24;
    return {static_cast<int>(std::floor(std::max(minX, -kLimit))),
            static_cast<int>(std::floor(std::max(minY, -kLimit))),
            static_cast<int>(std::ceil(std::min(maxX, kLimit))),
            static_cast<int>(std::ceil(std::min(maxY, kLimit)))};
}

// Draws a source of srcW x srcH texels stretched over `area`, turned about `pivot`. Texels are sampled
// bilinearly (clamped at the source's border) and the area's own edge is anti-aliased.
template <typename Fetch>
void DrawSampled(Image& target, const IntRect& clip, const RectF& area, PointF pivot, float degrees, int srcW,
                 int srcH, Fetch fetch) {
    if (srcW <= 0 || srcH <= 0 || area.w <= 0 || area.h <= 0) return;
    Contour corners = ShapeBuilder::Rect(area);
    if (degrees != 0) ShapeBuilder::Rotate(corners, pivot, degrees);
    IntRect bounds = PixelBounds(corners).Intersect(clip).Intersect(target.Bounds());
    if (bounds.Empty()) return;
    // The loop walks target pixels and turns each one back into the source, so no target pixel is
    // left as a hole. At 90 degrees, the pixel one above the pivot reads the point one to its
    // right.
    float angle = degrees * std::numbers::pi_v<float> / 180;
    float c = std::cos(angle), s = std::sin(angle);
    float scaleX = static_cast<float>(srcW) / area.w, scaleY = static_cast<float>(srcH) / area.h;
    auto texel = [&](int x, int y) { return fetch(std::clamp(x, 0, srcW - 1), std::clamp(y, 0, srcH - 1)); };
    for (int py = bounds.y0; py < bounds.y1; ++py) {
        std::uint8_t* row = target.Row(py);
        for (int px = bounds.x0; px < bounds.x1; ++px) {
            float dx = static_cast<float>(px) + 0.5f - pivot.x, dy = static_cast<float>(py) + 0.5f - pivot.y;
            float lx = pivot.x + dx * c - dy * s - area.x, ly = pivot.y + dx * s + dy * c - area.y;
            // Distance from the pixel's centre to the nearest side, plus half a pixel: a centre
            // right on the side gives 0.5, one half a pixel inside gives 1, and one half a pixel
            // outside gives 0 and is skipped.
            float edge = std::min(std::min(lx, area.w - lx), std::min(ly, area.h - ly)) + 0.5f;
            if (edge <= 0) continue;
            // Texel centres lie at half positions, hence the -0.5. With 4 texels over 8 pixels,
            // the first pixel has lx 0.5 and u = 0.5 * 0.5 - 0.5 = -0.25; floor gives x0 = -1
            // where a plain cast would give 0, and the clamp in `texel` turns that into texel 0.
            float u = lx * scaleX - 0.5f, v = ly * scaleY - 0.5f;
            auto x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            float fx = u - static_cast<float>(x0), fy = v - static_cast<float>(y0);
            Texel t00 = texel(x0, y0), t10 = texel(x0 + 1, y0), t01 = texel(x0, y0 + 1),
                  t11 = texel(x0 + 1, y0 + 1);
            auto mix = [&](float a, float b, float cc, float d) {
                return (a * (1 - fx) + b * fx) * (1 - fy) + (cc * (1 - fx) + d * fx) * fy;
            };
            float alpha = mix(t00.a, t10.a, t01.a, t11.a);
            // So little alpha would round to a cover of 0 anyway, and leaving here keeps the
            // divisions below away from zero.
            if (alpha <= 1.0f / 512) continue;
            // Dividing by the blended alpha gives back the straight colour; its opacity travels
            // separately, as the last argument of BlendPixel.
            Rgba8 colour{ToByte(mix(t00.r, t10.r, t01.r, t11.r) / alpha),
                         ToByte(mix(t00.g, t10.g, t01.g, t11.g) / alpha),
                         ToByte(mix(t00.b, t10.b, t01.b, t11.b) / alpha), 255};
            // Both factors can exceed 1, `edge` anywhere well inside the area and `alpha` with a
            // tint above 1, so each is capped. Alpha 0.5 on a side with edge 0.5 gives 0.25, which
            // becomes 64 of 255.
            float cover = std::min(alpha, 1.0f) * std::min(edge, 1.0f);
            BlendPixel(row + static_cast<std::size_t>(px) * 4, colour,
                       static_cast<unsigned>(cover * 255 + 0.5f));
        }
    }
}

} // namespace

SoftwareCanvas::SoftwareCanvas(TextRenderer& text, const SpriteBook& sprites)
    : text_(text), fitter_(text), sprites_(sprites) {}

// Sizes below 1 are raised to 1, so the letterbox never has to fit into an empty target.
Image SoftwareCanvas::Render(const DrawList& list, int width, int height) {
    Image image(std::max(width, 1), std::max(height, 1));
    Render(list, image);
    return image;
}

void SoftwareCanvas::Render(const DrawList& list, Image& target) {
    target_ = &target;
    box_ = Letterbox(target.width(), target.height());
    IntRect screen = box_.ScreenArea().Intersect(target.Bounds());
    // Bars are painted over the whole target first and the screen on top. A 1920x1080 target holds
    // a 1440x1080 screen with 240 pixels of bar on each side; a 4:3 target has no bars and skips
    // this fill.
    if (screen != target.Bounds()) target.Fill(kBarColor);
    Rgba8 background = ToRgba8(background_);
    background.a = 255;
    target.Fill(screen, background);
    // The bottom entry is the screen itself, so no command can draw on the bars. Assigning also
    // drops clips that an earlier list pushed and never popped.
    clips_.assign(1, screen);
    for (const auto& command : list.commands()) {
        if (Usable(command)) {
            std::visit([this](const auto& c) { Draw(c); }, command);
        } else if (std::holds_alternative<PushClip>(command)) {
            clips_.push_back({}); // keeps the pops balanced; nothing shows inside
        } else if (!reportedUnusable_) {
            Log::Warning("Draw list command with a non-finite or far-off rect skipped");
            reportedUnusable_ = true;
        }
    }
    // The image belongs to the caller, so the pointer is not kept past the call.
    target_ = nullptr;
}

void SoftwareCanvas::Fill(const std::vector<Contour>& contours, const Color& color) {
    rasterizer_.Fill(*target_, Clip(), contours, color);
}

void SoftwareCanvas::Draw(const DrawRect& command) {
    RectF area = box_.ToTarget(command.rect);
    float radius = command.cornerRadius * box_.scale();
    // An outline takes precedence over a fill, for ellipses as well; its width and the corner
    // radius scale with the rect.
    if (command.outline > 0) {
        Fill(ShapeBuilder::Outline(area, radius, command.ellipse, command.outline * box_.scale(),
                                   command.rotationDegrees),
             command.color);
    } else if (command.ellipse) {
        Fill({ShapeBuilder::Ellipse(area, command.rotationDegrees)}, command.color);
    } else {
        Fill({ShapeBuilder::RoundedRect(area, radius, command.rotationDegrees)}, command.color);
    }
}

void SoftwareCanvas::Draw(const DrawRadial& command) {
    Fill({ShapeBuilder::Pie(box_.ToTarget(command.rect), command.fillAmount, command.origin,
                            command.clockwise)},
         command.color);
}

void SoftwareCanvas::Draw(const DrawText& command) {
    auto pixelSize = static_cast<int>(std::lround(command.fontSize * box_.scale()));
    if (pixelSize <= 0 || command.text.empty() || command.color.a <= 0) return;
    // Without a minimum the full size serves as the minimum too, which rules out shrinking.
    float minSize = command.minFontSize > 0 ? command.minFontSize : command.fontSize;
    RectF area = box_.ToTarget(command.rect);
    // The area is rounded down so the text is fitted to whole pixels that the rect really has:
    // 100.7 wide counts as 100.
    const FittedText& fitted = fitter_.Fit(
        {command.text, static_cast<int>(std::floor(area.w)), static_cast<int>(std::floor(area.h)), pixelSize,
         static_cast<int>(std::lround(minSize * box_.scale())), command.bold, command.wrap});
    // What overflows even at the smallest size is cut at the rect.
    clips_.push_back(Clip().Intersect(box_.ToTargetPixels(command.rect)));
    DrawTextBlock(area, fitted, command.bold, command.align, command.color, 0);
    // This clip was for one text; left on the stack, it would cut every later command and throw
    // off the list's own pops.
    clips_.pop_back();
}

void SoftwareCanvas::Draw(const DrawSprite& command) {
    RectF area = box_.ToTarget(command.rect);
    if (const SpriteEntry* entry = sprites_.Find(command.sprite)) {
        DrawEntry(*entry, area, command.tint, command.rotationDegrees);
        return;
    }
    sprites_.ReportMissing(command.sprite);
    DrawPlaceholder(area, command.sprite, command.tint, command.rotationDegrees);
}

void SoftwareCanvas::Draw(const PushClip& command) {
    // Intersecting with the clip in force means a nested clip can only shrink the area: 0..100
    // followed by 50..200 leaves 50..100.
    clips_.push_back(Clip().Intersect(box_.ToTargetPixels(command.rect)));
}

void SoftwareCanvas::Draw(const PopClip&) {
    // The last entry is the screen clip from Render and has to stay, because every drawing method
    // reads the current clip.
    if (clips_.size() > 1) {
        clips_.pop_back();
        return;
    }
    if (!reportedUnbalancedClip_) Log::Warning("Draw list pops a clip it never pushed; ignored");
    reportedUnbalancedClip_ = true;
}

void SoftwareCanvas::DrawEntry(const SpriteEntry& entry, const RectF& area, const Color& tint,
                               float rotation) {
    // An image replaces everything else in the entry: its shape, colour and text are not drawn.
    if (entry.image) {
        BlitImage(*entry.image, area, tint, rotation);
        return;
    }
    Color color = Multiply(entry.color, tint);
    switch (entry.shape) {
    case SpriteShape::Rect:
        Fill({ShapeBuilder::Rect(area, rotation)}, color);
        break;
    case SpriteShape::Rounded:
        // A 100x50 area gets corners of radius 0.2 * 50 = 10.
        Fill({ShapeBuilder::RoundedRect(area, kSpriteCornerShare * std::min(area.w, area.h), rotation)},
             color);
        break;
    case SpriteShape::Ellipse:
        Fill({ShapeBuilder::Ellipse(area, rotation)}, color);
        break;
    case SpriteShape::Triangle:
        Fill({ShapeBuilder::Triangle(area, rotation)}, color);
        break;
    case SpriteShape::Star:
        Fill({ShapeBuilder::Star(area, rotation)}, color);
        break;
    // This kind has no background; its text is drawn below, just as text is laid over the other
    // shapes.
    case SpriteShape::Text:
        break;
    }
    if (const std::string& text = entry.ShownText(); !text.empty())
        DrawFittedText(area, text, Multiply(entry.textColor, tint), rotation);
}

// A grey box with a frame and the sprite's name, so a missing entry is obvious on screen.
void SoftwareCanvas::DrawPlaceholder(const RectF& area, std::string_view name, const Color& tint,
                                     float rotation) {
    // Only the tint's alpha is used, so a placeholder fades with its sprite but stays grey.
    Fill({ShapeBuilder::Rect(area, rotation)}, {0.62f, 0.62f, 0.62f, tint.a});
    // The frame is 4% of the shorter side, 4 pixels on a 100x200 box, and at least one pixel so
    // that it shows on small ones.
    float frame = std::max(1.0f, std::min(area.w, area.h) * 0.04f);
    Fill(ShapeBuilder::Outline(area, 0, false, frame, rotation), {0.35f, 0.35f, 0.35f, tint.a});
    RectF label{area.x + area.w * 0.1f, area.y + area.h * 0.3f, area.w * 0.8f, area.h * 0.4f};
    // The label is drawn with rotation 0, so the name stays upright when the box is turned.
    DrawFittedText(label, name, {0.1f, 0.1f, 0.1f, tint.a}, 0);
}

// One line as large as fits: most of the height, shrunk to the width.
void SoftwareCanvas::DrawFittedText(const RectF& area, std::string_view text, const Color& color,
                                    float rotation) {
    // In a 300x100 area the text starts at 70 pixels; if it measures 540 wide against a room of
    // 270, it drops to 35.
    int pixelSize = static_cast<int>(area.h * kSpriteTextShare);
    if (pixelSize <= 0) return;
    int width = text_.Measure(text, pixelSize, false);
    float room = area.w * 0.9f;
    // Dividing only when the text is too wide also means `width` is above zero here.
    if (static_cast<float>(width) > room)
        pixelSize = static_cast<int>(static_cast<float>(pixelSize) * room / static_cast<float>(width));
    if (pixelSize <= 0 || color.a <= 0) return;
    const TextLayout& layout = text_.Layout(text, pixelSize, false, 0);
    FittedText line{layout.lines, pixelSize, layout.lineSkip, layout.lineHeight};
    DrawTextBlock(area, line, false, TextAlign::MiddleCenter, color, rotation);
}

void SoftwareCanvas::DrawTextBlock(const RectF& area, const FittedText& layout, bool bold, TextAlign align,
                                   const Color& color, float rotation) {
    const int pixelSize = layout.pixelSize;
    auto count = static_cast<int>(layout.lines.size());
    const TextPlacement placement(area, layout, align);
    // All lines turn about the centre of the area, so a rotated text moves as one block.
    PointF pivot{area.x + area.w / 2, area.y + area.h / 2};
    for (int i = 0; i < count; ++i) {
        const TextLine& line = layout.lines[static_cast<std::size_t>(i)];
        // An empty line draws nothing but still counts in `i`, so the lines after it keep their
        // places.
        if (line.text.empty()) continue;
        const auto [x, y] = placement.LineOrigin(static_cast<std::size_t>(i));
        const GlyphMask& mask = text_.RenderLine(line.text, pixelSize, bold);
        // Upright text is rounded to whole pixels and its mask is copied one to one, which keeps
        // it sharp. Rotated text is resampled anyway and keeps its fractional origin.
        if (rotation == 0)
            BlitMask(mask, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), color);
        else
            BlitMaskRotated(mask, {x, y}, pivot, rotation, color);
    }
}

void SoftwareCanvas::BlitMask(const GlyphMask& mask, int x, int y, const Color& color) {
    IntRect area =
        IntRect{x, y, x + mask.width, y + mask.height}.Intersect(Clip()).Intersect(target_->Bounds());
    if (area.Empty()) return;
    Rgba8 opaque = ToRgba8(color);
    // Full opacity 255 becomes weight 256, the value for which MixCoverageRow skips the extra
    // multiplication.
    unsigned alpha = Weight(opaque.a);
    for (int py = area.y0; py < area.y1; ++py) {
        // Skips the part of the mask that was clipped away: with y = -3 and a clip starting at 0,
        // the first row read is mask row 3.
        const std::uint8_t* coverage =
            mask.alpha.data() + static_cast<std::size_t>(py - y) * static_cast<std::size_t>(mask.width) +
            static_cast<std::size_t>(area.x0 - x);
        // Branch-free: most of a line's mask is empty or full, in no predictable order.
        MixCoverageRow(target_->Row(py) + static_cast<std::size_t>(area.x0) * 4, coverage, area.Width(),
                       opaque, alpha);
    }
}

void SoftwareCanvas::BlitMaskRotated(const GlyphMask& mask, PointF topLeft, PointF pivot, float rotation,
                                     const Color& color) {
    // Premultiplied once here; each texel then only scales the result by its coverage.
    float r = color.r * color.a, g = color.g * color.a, b = color.b * color.a;
    RectF area{topLeft.x, topLeft.y, static_cast<float>(mask.width), static_cast<float>(mask.height)};
    DrawSampled(*target_, Clip(), area, pivot, rotation, mask.width, mask.height, [&](int x, int y) {
        float a = mask.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
                             static_cast<std::size_t>(x)] /
                  255.0f;
        return Texel{r * a, g * a, b * a, color.a * a};
    });
}

void SoftwareCanvas::BlitImage(const Image& image, const RectF& area, const Color& tint, float rotation) {
    PointF pivot{area.x + area.w / 2, area.y + area.h / 2};
    DrawSampled(*target_, Clip(), area, pivot, rotation, image.width(), image.height(), [&](int x, int y) {
        const std::uint8_t* p = image.Row(y) + static_cast<std::size_t>(x) * 4;
        // Image pixels have straight alpha, so colour is multiplied by the combined alpha. Image
        // alpha 0.2 under a tint of 0.5 gives a = 0.1; full red is stored as 0.1, and DrawSampled
        // divides it back to 1.
        float a = p[3] / 255.0f * tint.a;
        return Texel{p[0] / 255.0f * tint.r * a, p[1] / 255.0f * tint.g * a, p[2] / 255.0f * tint.b * a, a};
    });
}

} // namespace engine::render
