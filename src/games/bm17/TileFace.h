#pragma once

#include "framework/games/Picture.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM17 {

// What a tile shows, face or back: its body and the large character on it (empty on the back).
struct TileFace {
    Common::Picture body;
    std::string glyph;
    engine::ui::Color ink{0.1f, 0.1f, 0.12f, 1};

    void ApplyTo(engine::ui::Image& image, engine::ui::Text* label) const;
};

} // namespace Games::BM17
