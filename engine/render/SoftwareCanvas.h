/*
 * Paints a DrawList into an Image in memory, with one Draw overload for one command type. The
 * current target, letterbox and clip stack are members rather than arguments, so a canvas can work
 * on only one image at a time. Text is sized by a TextFitter on top of a TextRenderer; both keep
 * caches, so using the same canvas for many frames spares repeated layout.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/TextFitter.h"
#include "engine/render/TextRenderer.h"

#include <string_view>
#include <vector>

namespace engine::render {

// Renders a DrawList into an RGBA image of any size: the logical screen letterboxed into it, black bars
// around. Needs no display; text comes from the TextRenderer, sprite names from the SpriteBook.
class SoftwareCanvas {
public:
    // Both arguments are held by reference and must outlive the canvas. The renderer is not const
    // because laying out and rendering lines fill its caches.
    SoftwareCanvas(TextRenderer& text, const SpriteBook& sprites);

    [[nodiscard]] Image Render(const DrawList& list, int width, int height);
    void Render(const DrawList& list, Image& target);

    // The colour of the logical screen under every command.
    void SetBackground(const Color& color) { background_ = color; }
    static constexpr Rgba8 kBarColor{0, 0, 0, 255};

private:
    void Draw(const DrawRect& command);
    void Draw(const DrawRadial& command);
    void Draw(const DrawText& command);
    void Draw(const DrawSprite& command);
    void Draw(const PushClip& command);
    void Draw(const PopClip& command);

    void DrawEntry(const SpriteEntry& entry, const RectF& area, const Color& tint, float rotation);
    void DrawPlaceholder(const RectF& area, std::string_view name, const Color& tint, float rotation);
    void DrawFittedText(const RectF& area, std::string_view text, const Color& color, float rotation);
    void DrawTextBlock(const RectF& area, const FittedText& fitted, bool bold, TextAlign align,
                       const Color& color, float rotation);
    void BlitMask(const GlyphMask& mask, int x, int y, const Color& color);
    void BlitMaskRotated(const GlyphMask& mask, PointF topLeft, PointF pivot, float rotation,
                         const Color& color);
    void BlitImage(const Image& image, const RectF& area, const Color& tint, float rotation);
    void Fill(const std::vector<Contour>& contours, const Color& color);

    // The current clip is the last element. Calling back() on an empty vector is undefined, so a
    // rectangle must be on the stack before this is used.
    [[nodiscard]] const IntRect& Clip() const { return clips_.back(); }

    TextRenderer& text_;
    TextFitter fitter_;
    const SpriteBook& sprites_;
    Rasterizer rasterizer_;
    Color background_{0, 0, 0, 1};
    Image* target_ = nullptr;
    Letterbox box_{0, 0};
    std::vector<IntRect> clips_;
    bool reportedUnbalancedClip_ = false;
    bool reportedUnusable_ = false;
};

} // namespace engine::render
