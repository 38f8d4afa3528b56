#pragma once

#include "framework/games/Picture.h"
#include "games/bm05/Bm05Scenes.h"
#include "games/bm05/ColorType.h"

#include <string>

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
    // The word a colour is written as in the chosen language; the game compares the names, not these.
    [[nodiscard]] static std::string Word(ColorType color);
    // The shown word for a colour's name ("紅" -> "RED" in English); an unknown name is shown as it is.
    [[nodiscard]] static std::string WordForName(const std::string& name);

    static constexpr const char* kTable = Bm05Scenes::kTable;
};

} // namespace Games::BM05
