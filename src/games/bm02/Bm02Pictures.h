#pragma once

#include "games/bm02/TopicPicture.h"

#include <string>
#include <vector>

namespace Games::BM02 {

// The game's design-time pictures, built from shapes and large marks: each set holds six pictures
// that differ clearly in colour or in mark.
class Bm02Pictures {
public:
    // One shape in six strong colours.
    [[nodiscard]] static std::vector<TopicPicture> ColouredShapes(const Common::Picture& shape);
    // One card per mark, the mark in dark ink.
    [[nodiscard]] static std::vector<TopicPicture> Marks(const std::vector<std::string>& marks);
    [[nodiscard]] static std::vector<TopicPicture> Circles();
    [[nodiscard]] static std::vector<TopicPicture> Words();
    [[nodiscard]] static std::vector<TopicPicture> Squares();
    [[nodiscard]] static std::vector<TopicPicture> Trapezoids();
    [[nodiscard]] static Common::Picture Correct();
    [[nodiscard]] static Common::Picture Fault();
};

} // namespace Games::BM02
