#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode;

// The running Engine's scenes behind the SceneManager facade: the loaded ones in load order, the active
// and persistent ones, and the loads and unloads waiting for the end of a frame.
class SceneRuntime {
public:
    SceneRuntime();
    ~SceneRuntime();
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    [[nodiscard]] const std::vector<Scene*>& loaded() const { return loadedView_; }
    [[nodiscard]] bool Contains(const Scene* scene) const;
    [[nodiscard]] Scene* active() const { return active_; }
    bool SetActive(Scene& scene);
    Scene& EnsureActiveScene();
    [[nodiscard]] Scene* persistentIfAny() const { return persistent_; }
    Scene& persistent();

    std::shared_ptr<AsyncOperation> RequestLoad(const std::string& name, LoadSceneMode mode, bool immediate);
    std::shared_ptr<AsyncOperation> RequestUnload(Scene& scene);
    std::shared_ptr<AsyncOperation> RequestUnload(const std::string& name);
    // The end-of-frame step: load progress, activations and unloads, in request order.
    void ProcessOperations();
    void UnloadAll();

    Event<Scene&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        bool unload = false;
        bool single = false;
        int steps = 0;
        Scene* scene = nullptr; // for an unload
        std::weak_ptr<const void> sceneLife;
    };

    bool Advance(Pending& pending);
    void Activate(Pending& pending);
    void Unload(Scene& scene);
    void UnloadAllButPersistent();
    Scene& Adopt(std::unique_ptr<Scene> scene);
    void RebuildView();

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loadedView_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<Pending> pending_;
};

} // namespace engine
