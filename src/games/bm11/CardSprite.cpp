/*
 * Composes a card's text from its name and optional number and puts body, text and ink on an
 * image.
 */
#include "games/bm11/CardSprite.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::BM11 {

std::string CardSprite::Label() const {
    std::string name = nameEntry.empty() ? text : engine::Localization::GetOr(nameTable, nameEntry, text);
    if (number.empty()) return name;
    // The number takes the second line, even when the name is empty.
    return name + "\n" + number;
}

void CardSprite::ApplyTo(engine::ui::Image& image) const {
    body.ApplyTo(image);
    if (auto* label = image.gameObject().GetComponentInChildren<engine::ui::Text>(true)) {
        label->SetText(Label());
        label->SetColor(ink);
    }
}

} // namespace Games::BM11
