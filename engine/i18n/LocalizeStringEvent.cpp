/*
 * Keeps a piece of text in step with a localized entry and its arguments. The setters store their
 * change and then go through RefreshIfEnabled, which renders at once on an enabled component and
 * otherwise leaves the work to OnEnable. Rendering caches the result first, then writes it to the
 * target, and raises onUpdateString last.
 */
#include "engine/i18n/LocalizeStringEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine {

void LocalizeStringEvent::SetStringReference(LocalizedString reference) {
    reference_ = std::move(reference);
    RefreshIfEnabled();
}

void LocalizeStringEvent::SetTable(std::string table) {
    reference_.table = std::move(table);
    RefreshIfEnabled();
}

void LocalizeStringEvent::SetEntry(std::string entry) {
    reference_.entry = std::move(entry);
    RefreshIfEnabled();
}

void LocalizeStringEvent::SetTableAndEntry(std::string table, std::string entry) {
    SetStringReference({std::move(table), std::move(entry)});
}

void LocalizeStringEvent::SetArgument(int index, std::string value) {
    if (index < 0 || index >= kArgumentCount) {
        Log::Error("LocalizeStringEvent on \"" + (hasGameObject() ? gameObject().path() : std::string("?")) +
                   "\": no smart argument " + std::to_string(index));
        return;
    }
    arguments_[static_cast<std::size_t>(index)] = std::move(value);
    // The count only grows here: setting index 2 first makes it 3, so Arguments() returns two
    // empty strings before the value.
    argumentCount_ = std::max(argumentCount_, index + 1);
    RefreshIfEnabled();
}

std::vector<std::string> LocalizeStringEvent::Arguments() const {
    return {arguments_.begin(), arguments_.begin() + argumentCount_};
}

void LocalizeStringEvent::ClearArguments() {
    arguments_ = {};
    argumentCount_ = 0;
    RefreshIfEnabled();
}

void LocalizeStringEvent::RefreshString() {
    // The cached text is left alone too, so currentText() can still return an earlier rendering.
    if (reference_.IsEmpty()) return;
    text_ = reference_.GetLocalizedString(Arguments());
    if (target_) target_->SetText(text_);
    onUpdateString.Invoke(text_);
}

void LocalizeStringEvent::SetTargetText(ui::Text* text) {
    target_ = text;
    RefreshIfEnabled();
}

void LocalizeStringEvent::OnEnable() {
    Localization::localeChanged.Subscribe(*this, [this] { RefreshString(); });
    // Changes made while disabled were only stored, so they first show up here.
    RefreshString();
}

void LocalizeStringEvent::RefreshIfEnabled() {
    if (hasGameObject() && isActiveAndEnabled()) RefreshString();
}

} // namespace engine
