/*
 * Opens a dialog scene and, once its handler is found, copies texts and button actions into it. A
 * stored mark under the scene's name is checked first and ends the routine before anything loads.
 * The opening counter bridges the time until the scene counts as loaded, so IsShowing covers both
 * phases.
 */
#include "services/scenes/TipConfigureScriptableObject.h"

#include "core/SystemUtility.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipSceneHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/StoredPreferences.h"

engine::Routine TipConfigureScriptableObject::ShowTip(std::string title, std::string message,
                                                      bool hiddenCloseButton) {
    const auto sceneName = sceneReference.SceneName();
    if (engine::StoredPreferences::HasKey(SystemUtility::PlayerPrefsKeys::DontShowTipFor(sceneName))) {
        engine::Log::Info("dialog " + sceneName + " is marked not to be shown again");
        co_return;
    }
    // Counted until the scene is there, however the routine ends.
    struct Opening {
        // A count, not a flag: when two calls overlap, the first to finish must not hide that the
        // other is still opening.
        int& count;
        explicit Opening(int& c) : count(++c) {}
        ~Opening() { --count; }
        Opening(const Opening&) = delete;
        Opening& operator=(const Opening&) = delete;
    } opening{opening_};
    Common::AddressableManager loader;
    auto load = loader.PUBLIC_LoadSceneWithNameAlsoFind<TipSceneHandler>(
        sceneName, engine::LoadSceneMode::Additive,
        [this, title = std::move(title), message = std::move(message),
         hiddenCloseButton](TipSceneHandler& dialog) {
            dialog.SetCancelButtonHidden(hiddenCloseButton);
            // The argument wins over the asset's entry; ShowNotice passes "" for both texts and so
            // gets the asset's.
            if (!title.empty())
                dialog.SetTitle(title);
            else if (!localizedStringTitle.IsEmpty())
                dialog.SetLocalizedStringTitle(localizedStringTitle);
            if (!message.empty())
                dialog.SetMessage(message);
            else if (!localizedStringMessage.IsEmpty())
                dialog.SetLocalizedStringMessage(localizedStringMessage);
            // Read when the dialog is found, not when ShowTip is called, so actions changed during
            // the load are the ones copied. This object must therefore outlive the load.
            dialog.OnButtonCloseClickedEvent = OnButtonCloseClickedEvent;
            dialog.OnButtonConfirmClickedEvent = OnButtonConfirmClickedEvent;
        },
        false);
    co_await load;
    loader.Dispose();
}

void TipConfigureScriptableObject::ShowNotice(engine::Component& owner) {
    // Must come before the resets, or a second notice would wipe the actions of a dialog that is
    // still loading.
    if (IsShowing()) return;
    OnButtonCloseClickedEvent.Reset();
    OnButtonConfirmClickedEvent.Reset();
    owner.StartRoutine(ShowTip("", "", true));
}

bool TipConfigureScriptableObject::IsShowing() const {
    return opening_ > 0 || engine::SceneManager::IsLoaded(sceneReference.SceneName());
}
