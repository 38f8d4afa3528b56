/*
 * Starts scene routines for a screen's back button: either a single-mode load of the root scene,
 * which takes the place of the current ones, or an unload of the component's own scene after the
 * music is switched back.
 */
#include "services/scenes/BackButtonEvent.h"

#include "core/AudioMixerController.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"

namespace Common::ButtonEvents {

void BackButtonEvent::BackToRootScene(bool show) {
    StartRoutine(
        AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kRoot, engine::LoadSceneMode::Single, show));
}

void BackButtonEvent::DismissCurrent() {
    if (auto* player = AudioMixerController::Instance()) {
        player->SetGroupOrDefault(nullptr);
        player->StartFadeInWithDefaultOrParameter("", nullptr);
    }
    if (auto* scene = gameObject().scene()) StartRoutine(AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
}

} // namespace Common::ButtonEvents
