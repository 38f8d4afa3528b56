#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/OwnedCallback.h"
#include "engine/core/Ref.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// The component of every dialog scene. Either button runs its action, then the dialog's scene is unloaded.
class TipSceneHandler : public engine::ComponentT<TipSceneHandler> {
public:
    engine::Ref<engine::ui::Text> textTitle;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEventTitle;
    engine::Ref<engine::ui::Text> textMessage;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEventMessage;
    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::ui::Button> buttonConfirm;
    engine::OwnedCallback<> OnButtonCloseClickedEvent;
    engine::OwnedCallback<> OnButtonConfirmClickedEvent;

    // Listens to both buttons.
    void OnEnable() override;

    void SetCancelButtonHidden(bool isHidden);
    // A plain text; the designed localized text no longer replaces it, not even on a language change.
    void SetTitle(const std::string& value);
    void SetMessage(const std::string& value);
    // Binds the text to the entry and renders it at once.
    void SetLocalizedStringTitle(const engine::LocalizedString& value);
    void SetLocalizedStringMessage(const engine::LocalizedString& value);

    void OnButtonConfirmClicked();
    void OnButtonCloseClickde();

    // Runs callback when there is one, then unloads the dialog's scene.
    engine::Routine UnloadSceneAsync(std::function<void()> callback);

private:
    static void SetPlain(engine::ui::Text* text, engine::LocalizeStringEvent* localized,
                         const std::string& value);
    static void SetLocalized(engine::ui::Text* text, engine::Ref<engine::LocalizeStringEvent>& localized,
                             const engine::LocalizedString& value, engine::GameObject* owner);
    void StartClosing(const engine::OwnedCallback<>& action);

    bool closing_ = false;
};
