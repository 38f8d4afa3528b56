/*
 * Attaches a localizing component to the text's own object and points it at a table entry and at
 * that text. BindLabel first finds the text under a button, then takes the same path; a button
 * without one is left alone.
 */
#include "games/framework/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Games::Common {

void LocalizedText::Bind(engine::ui::Text& text, std::string table, std::string entry) {
    // Each call adds a component, so bind a text once.
    auto& localize = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    localize.SetTableAndEntry(std::move(table), std::move(entry));
    localize.SetTargetText(&text);
}

void LocalizedText::BindLabel(engine::ui::Button& button, std::string table, std::string entry) {
    if (auto* label = button.gameObject().GetComponentInChildren<engine::ui::Text>(true))
        Bind(*label, std::move(table), std::move(entry));
}

} // namespace Games::Common
