/*
 * Runs scene loads and unloads as routines. A load starts with its activation held, is polled once
 * a frame until its progress counts as ready, and is then let go, either at once or after the
 * progress bar has filled. One LoadGuard carries both platform operations through the routine, so
 * the bar lookup, the normal unload of the progress scene and the cleanup after an early end share
 * the same state. The progress scene is unloaded before the callback runs.
 */
#include "scenes/AddressableManager.h"

#include "scenes/ProgressingSceneHandler.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>

namespace Common {
namespace {

constexpr float kReadyProgress = 0.9f;

engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag);

engine::GameObject* FindTaggedIn(const engine::Scene& scene, std::string_view tag) {
    for (auto* root : scene.GetRootGameObjects())
        if (auto* found = FindTagged(*root, tag)) return found;
    return nullptr;
}

// Tests the object before its children and goes depth first, so of two nested matches the outer
// one is returned.
engine::GameObject* FindTagged(engine::GameObject& object, std::string_view tag) {
    if (object.CompareTag(tag)) return &object;
    for (auto* child : object.children())
        if (auto* found = FindTagged(*child, tag)) return found;
    return nullptr;
}

// What one load holds in the platform; when the routine ends, however it ends, a progress scene it
// opened goes away and loads it started but did not finish never activate.
class LoadGuard {
public:
    LoadGuard() = default;
    // A copy would unload the same progress scene again when it is destroyed.
    LoadGuard(const LoadGuard&) = delete;
    LoadGuard& operator=(const LoadGuard&) = delete;
    ~LoadGuard() {
        HoldIfPending(load);
        HoldIfPending(progress);
        UnloadProgressScene();
    }

    // Searched anew on each call. Null means no progress scene, or no tagged object with the
    // handler in it, and callers then go on without a bar.
    [[nodiscard]] ProgressingSceneHandler* Bar() const {
        auto* scene = progress ? progress->scene() : nullptr;
        if (!scene) return nullptr;
        auto* tagged = FindTaggedIn(*scene, ProgressingSceneHandler::kTag);
        return tagged ? tagged->GetComponent<ProgressingSceneHandler>() : nullptr;
    }

    // The unload of the progress scene, or null when there is none to unload.
    std::shared_ptr<engine::AsyncOperation> UnloadProgressScene() {
        auto* scene = progress ? progress->scene() : nullptr;
        // Dropping the operation first makes a second call return null, so the destructor does not
        // repeat an unload the routine has already asked for.
        progress.reset();
        if (!scene || !scene->isLoaded()) return nullptr;
        return engine::SceneManager::UnloadSceneAsync(*scene);
    }

    std::shared_ptr<engine::AsyncOperation> progress;
    std::shared_ptr<engine::AsyncOperation> load;

private:
    static void HoldIfPending(const std::shared_ptr<engine::AsyncOperation>& op) {
        if (op && !op->isDone()) op->SetAllowSceneActivation(false);
    }
};

// Progress 0.45 scales to 0.5 and is not ready; 0.9 scales to 1 and is.
bool IsReadyToActivate(const engine::AsyncOperation& op) {
    return std::clamp(op.progress() / kReadyProgress, 0.0f, 1.0f) >= 1.0f;
}

// The bar starts at 0 and grows by the fixed step each frame; it never shows 1 itself.
engine::Routine FillBarThenAllowActivation(LoadGuard& guard) {
    double fill = 0.0;
    if (auto* bar = guard.Bar()) bar->SetValue(0.0f);
    while (true) {
        co_await engine::NextFrame{};
        fill += engine::Time::fixedDeltaTime();
        // Leaves before the bar is set. With a step of 0.25 the bar shows 0, 0.25, 0.5 and 0.75,
        // and activation is allowed on the fourth frame.
        if (fill >= 1.0) break;
        if (auto* bar = guard.Bar()) bar->SetValue(static_cast<float>(fill));
    }
    guard.load->SetAllowSceneActivation(true);
}

} // namespace

engine::Routine AddressableManager::PUBLIC_LoadSceneAsync(std::string key, engine::LoadSceneMode loadSceneMode,
                                                          bool showProgressing, SceneCallback loadedSceneCallback) {
    LoadGuard guard;
    co_await engine::EndOfFrame{};
    if (showProgressing) {
        guard.progress = engine::SceneManager::LoadSceneAsync(kProgressingSceneName, engine::LoadSceneMode::Additive);
        co_await guard.progress;
        if (!guard.Bar()) engine::Log::Error(std::string(kProgressingSceneName) + " has no object tagged " +
                                             ProgressingSceneHandler::kTag + "; loading " + key + " without a bar");
    }
    guard.load = engine::SceneManager::LoadSceneAsync(key, loadSceneMode);
    // Held right after the start, so the new scene cannot appear before the loop below lets it.
    guard.load->SetAllowSceneActivation(false);
    while (!guard.load->isDone()) {
        if (IsReadyToActivate(*guard.load)) {
            if (guard.Bar())
                co_await FillBarThenAllowActivation(guard);
            else
                guard.load->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
    // Awaited, so the callback does not run while the progress scene is still being unloaded.
    if (auto unload = guard.UnloadProgressScene()) co_await unload;
    auto* loaded = guard.load->scene();
    if (guard.load->failed() || !loaded) co_return;
    if (loadedSceneCallback) loadedSceneCallback(*loaded);
}

engine::Routine AddressableManager::PUBLIC_UnloadSceneAsync(std::string sceneName) {
    co_await engine::SceneManager::UnloadSceneAsync(sceneName);
}

engine::Routine AddressableManager::PUBLIC_UnloadSceneAsync(engine::Scene& scene) {
    co_await engine::SceneManager::UnloadSceneAsync(scene);
}

} // namespace Common
