#pragma once

#include "engine/core/ComponentT.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/UiPartMark.h"
#include "engine/ui/Vector2.h"

#include <optional>
#include <string>

namespace engine {

// A world object's picture: a named sprite (or a plain shape without one) of `size` world units centred
// on its Transform, seen through the main camera. Scenes draw their world objects, by sortingOrder, under
// their canvases. With a click area it takes pointer hits like a UI raycast target.
class SpriteRenderer : public ComponentT<SpriteRenderer> {
public:
    enum class Shape { Rectangle, Ellipse };

    [[nodiscard]] const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    [[nodiscard]] render::Color color() const { return color_; }
    void SetColor(render::Color color) { color_ = color; }
    [[nodiscard]] Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    [[nodiscard]] Shape shape() const { return shape_; }
    void SetShape(Shape shape) { shape_ = shape; }
    // A rectangle of this size (world units, centred on the object) that takes pointer hits.
    [[nodiscard]] const std::optional<Vector2>& clickArea() const { return clickArea_; }
    void SetClickArea(std::optional<Vector2> area) { clickArea_ = area; }

    void Emit(render::DrawList& list, const Matrix2D& localToScreen) const;

private:
    std::string sprite_;
    render::Color color_{1, 1, 1, 1};
    Vector2 size_{1, 1};
    int sortingOrder_ = 0;
    Shape shape_ = Shape::Rectangle;
    std::optional<Vector2> clickArea_;
    ui::UiPartMark mark_;
};

} // namespace engine
