#pragma once

#include "games/bm03/Bm03Scenes.h"
#include "games/bm03/HandSignalType.h"

#include "engine/ui/Graphic.h"

#include <string>

namespace Games::BM03 {

// The game's look: the display colour of each hand colour, and the words of signs and answers.
class Bm03Palette {
public:
    static constexpr const char* kTable = Bm03Scenes::kTable;

    [[nodiscard]] static engine::ui::Color ColorOf(HandSignalColorType color);
    // The sign's word in the current language ("布", "剪刀", "石頭" by default).
    [[nodiscard]] static std::string SignWord(HandSignalType sign);
    // A colour's word on its button, or the tie's.
    [[nodiscard]] static std::string AnswerWord(HandSignalColorType color);
};

} // namespace Games::BM03
