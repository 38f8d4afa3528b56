/*
 * Starts the unload of the scene its own object is in, and does nothing when there is none.
 */
#include "services/scenes/ResultTipSceneHandler.h"

#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"

void ResultTipSceneHandler::DismissScene() {
    if (auto* scene = gameObject().scene())
        StartRoutine(Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
}
