#pragma once

#include "framework/games/Picture.h"

#include <string>

namespace Games::BM02 {

// One picture of a set: a shape in a colour, with an optional large mark drawn over it.
struct TopicPicture {
    Common::Picture shape;
    std::string glyph;
    engine::ui::Color glyphColor{0, 0, 0, 1};
};

} // namespace Games::BM02
