#pragma once

#include "framework/games/Picture.h"

#include <string>

namespace engine::ui {
class Image;
}

namespace Games::BM11 {

// What a card image shows, face or back: the card's body and the text on it. The text is a name from
// a string table (when nameEntry is set, with text as its fallback) above an optional number.
struct CardSprite {
    Common::Picture body;
    std::string text;
    engine::ui::Color ink{0.1f, 0.1f, 0.12f, 1};
    std::string number;
    std::string nameTable;
    std::string nameEntry;

    [[nodiscard]] std::string Label() const;
    // Dresses image and the first text under it.
    void ApplyTo(engine::ui::Image& image) const;
};

} // namespace Games::BM11
