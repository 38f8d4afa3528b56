/*
 * Paints a face's body onto an image and, when there is a label, its character and ink.
 */
#include "games/bm17/TileFace.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM17 {

void TileFace::ApplyTo(engine::ui::Image& image, engine::ui::Text* label) const {
    body.ApplyTo(image);
    if (!label) return;
    label->SetText(glyph);
    label->SetColor(ink);
}

} // namespace Games::BM17
