#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::content {
class DownloadOperation;
struct ContentPackage;
struct DownloadStatus;
} // namespace engine::content

namespace Common {

// Loads scenes by name, with their activation held until the load is ready, optionally behind the
// progress bar of "ProgressingScene", and unloads them. It keeps no state: its routines are static, so
// a loader may be disposed while they run.
//
// Inside routines, co_await only named values (auto load = ...; co_await load;): g++ 12 mishandles
// temporaries with destructors (strings, lambdas, functions) inside a co_await expression.
class AddressableManager {
public:
    using SceneCallback = std::function<void(engine::Scene&)>;
    template <typename T> using ComponentCallback = std::function<void(T&)>;

    // Loads key and then calls loadedSceneCallback with the scene this load made. A refused load ends
    // without the callback. The progress scene this load opened is unloaded on every way out.
    static engine::Routine PUBLIC_LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode,
                                                 bool showProgressing,
                                                 SceneCallback loadedSceneCallback = {});

    // Loads sceneName, makes it the active scene and calls callback with the T of its first root object
    // that has one; without such a root nothing is called.
    template <typename T>
    static engine::Routine
    PUBLIC_LoadSceneWithNameAlsoFind(std::string sceneName, engine::LoadSceneMode loadSceneMode,
                                     ComponentCallback<T> callback, bool showProgressing) {
        auto load = PUBLIC_LoadSceneAsync(std::move(sceneName), loadSceneMode, showProgressing,
                                          [callback = std::move(callback)](engine::Scene& scene) {
                                              engine::SceneManager::SetActiveScene(scene);
                                              if (T* found = FindOnRoots<T>(scene); found && callback)
                                                  callback(*found);
                                          });
        co_await load;
    }

    static engine::Routine PUBLIC_UnloadSceneAsync(std::string sceneName);
    // Whether a scene of this name can be loaded at all (not one of a game that is not there).
    [[nodiscard]] static bool CanLoadScene(const std::string& sceneName);
    static engine::Routine PUBLIC_UnloadSceneAsync(engine::Scene& scene);

    // The asset-delivery service (engine::content). Failures are logged and end a routine without its
    // callback.
    using DownloadSizeCallback = std::function<void(long long)>;
    using TextAction = std::function<void(const std::string&)>;
    // The label's loaded packages, and the download that holds them loaded.
    using LoadedPackagesCallback =
        std::function<void(const std::vector<engine::content::ContentPackage>&,
                           std::shared_ptr<const engine::content::DownloadOperation>)>;

    // Bytes of label still to be downloaded, to callback on success.
    static engine::Routine PUBLIC_GetDownloadSize(std::string label, DownloadSizeCallback callback);
    // Initialises the service, checks the catalog for updates and, when that reported nothing, downloads
    // and loads the label's packages.
    static engine::Routine PUBLIC_LoadAssetBundlesAsync(std::string label, TextAction downloadStatusAction,
                                                        LoadedPackagesCallback callback);
    // Applies a newer catalog. exception gets "" when nothing needed updating, an error text when the
    // check or the update failed, and nothing when an update was applied.
    static engine::Routine CheckForCatalogUpdates(TextAction exception);
    // Asks the size again and, when that succeeded, downloads.
    static engine::Routine DownloadDependencies(std::string label, TextAction downloadStatusAction,
                                                LoadedPackagesCallback callback);
    // Downloads and loads the label's packages, passing a status text once a frame while it runs.
    static engine::Routine DownloadDependencies(std::string label, long long size,
                                                TextAction downloadStatusAction,
                                                LoadedPackagesCallback callback);
    // "50.00%, 2 MB / 4 MB"; "100%" when there is nothing to fetch.
    [[nodiscard]] static std::string DownloadStatusText(const engine::content::DownloadStatus& status);

    void Dispose() {}

    template <typename T> static T* FindOnRoots(const engine::Scene& scene) {
        for (auto* root : scene.GetRootGameObjects())
            if (T* found = root->GetComponent<T>()) return found;
        return nullptr;
    }
};

} // namespace Common
