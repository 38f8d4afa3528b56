#pragma once

#include "games/framework/Picture.h"

#include <vector>

namespace Games::BM05 {

// The game's design-time look, in ColorType order where it is per colour: the display colours of the
// inks, the paint blobs of the buttons, the two board pictures and the result marks.
class Bm05Palette {
public:
    [[nodiscard]] static std::vector<engine::ui::Color> Colors();
    [[nodiscard]] static std::vector<Common::Picture> Pigments();
    [[nodiscard]] static std::vector<Common::Picture> TopicBoards();
    [[nodiscard]] static Common::Picture Correct();
    [[nodiscard]] static Common::Picture Fault();
};

} // namespace Games::BM05
