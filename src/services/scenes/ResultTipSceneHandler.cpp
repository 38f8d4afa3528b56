/*
 * Starts unloading the component's own scene as a routine, and does nothing without one.
 */
#include "scenes/ResultTipSceneHandler.h"

#include "scenes/AddressableManager.h"

#include "engine/core/GameObject.h"

void ResultTipSceneHandler::DismissScene() {
    if (auto* scene = gameObject().scene())
        StartRoutine(Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene));
}
