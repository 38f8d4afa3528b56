/*
 * Puts a hand's colour and sign word on its card; hiding replaces only the word, so the colour
 * stays visible.
 */
#include "games/bm03/HandView.h"

#include "games/bm03/Bm03Palette.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM03 {

void HandView::Show(HandSignalType signal, HandSignalColorType color) const {
    if (card) card->SetColor(Bm03Palette::ColorOf(color));
    if (sign) sign->SetText(Bm03Palette::SignWord(signal));
}

void HandView::HideSign() const {
    if (sign) sign->SetText("…");
}

} // namespace Games::BM03
