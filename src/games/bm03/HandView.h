#pragma once

#include "games/bm03/HandSignalType.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM03 {

// One shown hand: a card in the hand's colour carrying the sign's word.
struct HandView {
    engine::ui::Image* card = nullptr;
    engine::ui::Text* sign = nullptr;

    void Show(HandSignalType signal, HandSignalColorType color) const;
    // While the hands shake, the signs are hidden.
    void HideSign() const;
};

} // namespace Games::BM03
