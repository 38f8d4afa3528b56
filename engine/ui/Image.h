#pragma once

#include "engine/core/ComponentT.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

// A coloured rectangle, ellipse or named sprite; a filled image shows only fillAmount of itself
// (horizontally, vertically or as a pie).
class Image : public ComponentT<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Radial360 uses Origin360; Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 =
    // top.
    enum Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };
    enum class Shape { Rectangle, Ellipse };

    [[nodiscard]] const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Used when there is no sprite.
    [[nodiscard]] Shape shape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    [[nodiscard]] float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }
    // A border of this width (0: none) drawn over the shape's edge.
    [[nodiscard]] float outlineWidth() const { return outlineWidth_; }
    [[nodiscard]] Color outlineColor() const { return outlineColor_; }
    void SetOutline(float width, Color color) {
        outlineWidth_ = width;
        outlineColor_ = color;
    }

    // Sizes the rectangle to the sprite's native size (anchors collapse to anchorMin); false, and nothing
    // changes, when the sprite has no known size.
    bool SetNativeSize();

    void Emit(render::DrawList& list, const GraphicPlacement& placement) const override;

private:
    [[nodiscard]] Rect FilledPart(const Rect& full) const;
    void EmitRadial(render::DrawList& list, const GraphicPlacement& placement, Color color) const;

    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = Bottom;
    bool fillClockwise_ = true;
    Shape shape_ = Shape::Rectangle;
    float cornerRadius_ = 0;
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};
};

} // namespace engine::ui
