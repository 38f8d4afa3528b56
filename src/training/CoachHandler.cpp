#include "training/CoachHandler.h"

#include "scenes/AddressableManager.h"

#include "engine/core/GameObject.h"

namespace Common {

void CoachHandler::OnEnable() { _Instance = this; }

void CoachHandler::OnDisable() {
    if (_Instance == this) _Instance = nullptr;
}

engine::Routine CoachHandler::CoachExist() {
    // The runner is gone once the unload is done; nothing after it may touch this.
    engine::Scene* scene = gameObject().scene();
    if (!scene) co_return;
    auto unload = AddressableManager::PUBLIC_UnloadSceneAsync(*scene);
    co_await unload;
}

void CoachHandler::CoachExistWithCoroutine() { StartRoutine(CoachExist()); }

} // namespace Common
