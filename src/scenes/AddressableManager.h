#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace Common {

// Loads scenes by name, with their activation held until the load is ready, optionally behind the
// progress bar of "ProgressingScene", and unloads them. It keeps no state: its routines are static, so
// a loader may be disposed while they run.
class AddressableManager {
public:
    static constexpr const char* kProgressingSceneName = "ProgressingScene";

    using SceneCallback = std::function<void(engine::Scene&)>;
    template <typename T>
    using ComponentCallback = std::function<void(T&)>;

    // Loads key and then calls loadedSceneCallback with the scene this load made. A refused load ends
    // without the callback. The progress scene this load opened is unloaded on every way out.
    static engine::Routine PUBLIC_LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode,
                                                 bool showProgressing, SceneCallback loadedSceneCallback = {});

    // Loads sceneName, makes it the active scene and calls callback with the T of its first root object
    // that has one; without such a root nothing is called.
    template <typename T>
    static engine::Routine PUBLIC_LoadSceneWithNameAlsoFind(std::string sceneName, engine::LoadSceneMode loadSceneMode,
                                                            ComponentCallback<T> callback, bool showProgressing) {
        co_await PUBLIC_LoadSceneAsync(std::move(sceneName), loadSceneMode, showProgressing,
                                       [callback = std::move(callback)](engine::Scene& scene) {
                                           engine::SceneManager::SetActiveScene(scene);
                                           if (T* found = FindOnRoots<T>(scene); found && callback) callback(*found);
                                       });
    }

    static engine::Routine PUBLIC_UnloadSceneAsync(std::string sceneName);
    static engine::Routine PUBLIC_UnloadSceneAsync(engine::Scene& scene);

    void Dispose() {}

    template <typename T>
    static T* FindOnRoots(const engine::Scene& scene) {
        for (auto* root : scene.GetRootGameObjects())
            if (T* found = root->GetComponent<T>()) return found;
        return nullptr;
    }
};

} // namespace Common
