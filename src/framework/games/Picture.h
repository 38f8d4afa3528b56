#pragma once

#include "engine/ui/Image.h"

#include <string>

namespace Games::Common {

// What an image shows: a sprite of the sprite book, or a plain shape, in a colour.
struct Picture {
    std::string sprite;
    engine::ui::Color color{1, 1, 1, 1};
    engine::ui::Image::Shape shape = engine::ui::Image::Shape::Rectangle;
    float cornerRadius = 0;

    void ApplyTo(engine::ui::Image& image) const {
        image.SetSprite(sprite);
        image.SetColor(color);
        image.SetShape(shape);
        image.SetCornerRadius(cornerRadius);
    }
};

} // namespace Games::Common
