/*
 * Fills a dialog's texts and turns a button press into one action followed by the unload of the
 * scene. Both buttons lead through StartClosing, which lets the first press through and starts
 * UnloadSceneAsync. The text setters share two helpers, one for plain and one for localized text.
 * Widgets a scene does not have stay null and are skipped.
 */
#include "services/scenes/TipSceneHandler.h"

#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void TipSceneHandler::OnEnable() {
    if (buttonConfirm) buttonConfirm->onClick.Subscribe(*this, [this] { OnButtonConfirmClicked(); });
    if (buttonClose) buttonClose->onClick.Subscribe(*this, [this] { OnButtonCloseClickde(); });
}

void TipSceneHandler::SetCancelButtonHidden(bool isHidden) {
    if (buttonClose) buttonClose->gameObject().SetActive(!isHidden);
}

void TipSceneHandler::SetTitle(const std::string& value) {
    SetPlain(textTitle, localizeStringEventTitle, value);
}

void TipSceneHandler::SetMessage(const std::string& value) {
    SetPlain(textMessage, localizeStringEventMessage, value);
}

void TipSceneHandler::SetLocalizedStringTitle(const engine::LocalizedString& value) {
    // Without a text there is no object to put a localizing component on, so the owner is null.
    SetLocalized(textTitle, localizeStringEventTitle, value, textTitle ? &textTitle->gameObject() : nullptr);
}

void TipSceneHandler::SetLocalizedStringMessage(const engine::LocalizedString& value) {
    SetLocalized(textMessage, localizeStringEventMessage, value,
                 textMessage ? &textMessage->gameObject() : nullptr);
}

void TipSceneHandler::SetPlain(engine::ui::Text* text, engine::LocalizeStringEvent* localized,
                               const std::string& value) {
    // The entry is cleared before the plain text is set, so that the plain text is written last
    // and stays.
    if (localized) localized->SetStringReference({});
    if (text) text->SetText(value);
}

// The component is passed as a reference to the member, so one created here is kept and reused by
// the next call.
void TipSceneHandler::SetLocalized(engine::ui::Text* text,
                                   engine::Ref<engine::LocalizeStringEvent>& localized,
                                   const engine::LocalizedString& value, engine::GameObject* owner) {
    if (!localized && owner) {
        localized = &owner->AddComponent<engine::LocalizeStringEvent>();
        localized->SetTargetText(text);
    }
    // Still null when the scene has neither the component nor a text.
    if (!localized) return;
    localized->SetStringReference(value);
    localized->RefreshString();
}

void TipSceneHandler::OnButtonConfirmClicked() {
    StartClosing(OnButtonConfirmClickedEvent);
}

void TipSceneHandler::OnButtonCloseClickde() {
    StartClosing(OnButtonCloseClickedEvent);
}

void TipSceneHandler::StartClosing(const engine::OwnedCallback<>& action) {
    // A second press while the dialog closes would run an action twice.
    if (closing_) return;
    // Never set back, as the dialog is on its way out; it also blocks the other button.
    closing_ = true;
    // The action is captured by copy, so the routine does not depend on the member it came from.
    StartRoutine(UnloadSceneAsync([action] { action(); }));
}

engine::Routine TipSceneHandler::UnloadSceneAsync(std::function<void()> callback) {
    engine::Scene* scene = gameObject().scene();
    // The action runs before the unload, while the dialog is still there. It may close the scene
    // itself; the next test then ends the routine without a second unload.
    if (callback) callback();
    if (!scene || !scene->isLoaded()) co_return;
    auto unload = Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene);
    co_await unload;
}
