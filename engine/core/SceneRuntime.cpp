/*
 * Owns the loaded scenes and applies queued loads and unloads. The request methods only check and
 * append to pending_; ProcessOperations later moves each entry on through Advance, which ends in
 * Activate or Unload. scenes_ holds ownership and loadedView_ mirrors it as plain pointers, so
 * RebuildView must follow each change of scenes_. active_ and persistent_ point at scenes owned
 * there and must be reset when those go.
 */
#include "engine/core/SceneRuntime.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {

constexpr float kReadyProgress = 0.9f;
// A load reaches the ready mark in three end-of-frame steps.
constexpr float kProgressStep = 0.3f;
// Teardown hooks may create scenes again; give up after this many rounds.
constexpr int kMaxUnloadRounds = 16;

// A throwing listener is logged; the scene change it listened to goes on.
template <typename Raise> void RaiseGuarded(const std::string& what, Raise raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        Log::Error("listener of " + what + " threw: " + ExceptionText::Of(e));
    } catch (...) {
        Log::Error("listener of " + what + " threw an unknown exception");
    }
}

} // namespace

SceneRuntime::SceneRuntime() = default;

// Tears the scenes down while the runtime's members still exist, as Unload uses them.
SceneRuntime::~SceneRuntime() {
    UnloadAll();
}

void SceneRuntime::RebuildView() {
    loadedView_.clear();
    for (auto& scene : scenes_)
        loadedView_.push_back(scene.get());
}

// Compares addresses without following the pointer.
bool SceneRuntime::Contains(const Scene* scene) const {
    return std::find(loadedView_.begin(), loadedView_.end(), scene) != loadedView_.end();
}

bool SceneRuntime::SetActive(Scene& scene) {
    if (!Contains(&scene) || scene.isPersistent()) {
        Log::Error("SetActiveScene refused for \"" + scene.name() + "\": not a loaded scene");
        return false;
    }
    active_ = &scene;
    return true;
}

Scene& SceneRuntime::Adopt(std::unique_ptr<Scene> scene) {
    Scene& adopted = *scene;
    adopted.loaded_ = true;
    scenes_.push_back(std::move(scene));
    RebuildView();
    return adopted;
}

// Gives objects created before any load a scene to live in; it has no build index.
Scene& SceneRuntime::EnsureActiveScene() {
    if (!active_) active_ = &Adopt(std::make_unique<Scene>("Untitled"));
    return *active_;
}

Scene& SceneRuntime::persistent() {
    if (!persistent_) {
        auto scene = std::make_unique<Scene>(SceneManager::kPersistentSceneName);
        scene->persistent_ = true;
        persistent_ = &Adopt(std::move(scene));
    }
    return *persistent_;
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestLoad(const std::string& name, LoadSceneMode mode,
                                                          bool immediate) {
    if (!SceneRegistry::IsRegistered(name)) {
        Log::Error("scene not registered: " + name);
        return AsyncOperation::MakeFailed(name);
    }
    auto op = std::make_shared<AsyncOperation>(name);
    Pending pending{op};
    pending.single = mode == LoadSceneMode::Single;
    if (immediate) {
        // Starts at the last step, so the first pass can activate it. An async load starts at 0
        // and needs three.
        pending.steps = 3;
        op->SetProgress(kReadyProgress);
    }
    pending_.push_back(std::move(pending));
    return op;
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestUnload(Scene& scene) {
    auto op = std::make_shared<AsyncOperation>(scene.name());
    if (!Contains(&scene)) {
        Log::Warning("unload of scene \"" + scene.name() + "\" ignored: it is not loaded");
        // The argument is the failure flag: true here and on failed loads, false on success.
        op->Complete(true);
        return op;
    }
    if (scene.isPersistent()) {
        Log::Error("the persistent scene cannot be unloaded");
        op->Complete(true);
        return op;
    }
    Pending pending{op};
    pending.unload = true;
    pending.scene = &scene;
    // An earlier operation may free the scene before this one's turn, and its address may be
    // reused; the token tells whether it is still the same scene.
    pending.sceneLife = scene.lifetime();
    pending_.push_back(std::move(pending));
    return op;
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestUnload(const std::string& name) {
    for (auto* scene : loadedView_)
        if (scene->name() == name) return RequestUnload(*scene);
    Log::Warning("unload of scene \"" + name + "\" ignored: it is not loaded");
    return AsyncOperation::MakeFailed(name);
}

void SceneRuntime::ProcessOperations() {
    // Requests made by hooks that run here wait for the next frame.
    auto batch = std::move(pending_);
    // A moved-from vector has no guaranteed content, and hooks are about to append to it.
    pending_.clear();
    std::vector<Pending> kept;
    for (auto& pending : batch)
        if (!Advance(pending)) kept.push_back(std::move(pending));
    // Waiting operations stay ahead of requests made during this pass, which keeps the order of
    // asking.
    for (auto& pending : pending_)
        kept.push_back(std::move(pending));
    pending_ = std::move(kept);
}

// Returns true when the operation is finished and leaves the queue, whether it succeeded or not.
bool SceneRuntime::Advance(Pending& pending) {
    auto& op = *pending.op;
    if (pending.unload) {
        // A single load earlier in the batch may have removed the scene already; the unload then
        // still completes as a success.
        if (!pending.sceneLife.expired()) Unload(*pending.scene);
        RaiseGuarded("the unload of " + op.sceneName(), [&] { op.Complete(false); });
        return true;
    }
    pending.steps = std::min(pending.steps + 1, 3);
    // Progress runs 0.3, 0.6, 0.9. In float, three times 0.3 lands just above 0.9, so min holds it
    // at the mark.
    op.SetProgress(std::min(kReadyProgress, kProgressStep * static_cast<float>(pending.steps)));
    // A load without permission to activate stays at step 3 and asks again on the next pass.
    if (pending.steps < 3 || !op.allowSceneActivation()) return false;
    Activate(pending);
    return true;
}

void SceneRuntime::Activate(Pending& pending) {
    auto& op = *pending.op;
    int buildIndex = 0;
    const auto* found = SceneRegistry::Find(op.sceneName(), &buildIndex);
    if (!found) {
        Log::Error("scene not registered: " + op.sceneName());
        RaiseGuarded("the load of " + op.sceneName(), [&] { op.Complete(true); });
        return;
    }
    // Copied because teardown hooks or the builder itself may change the registry and invalidate
    // the pointer.
    auto builder = *found;
    // Comes after the lookup, so an unregistered name leaves the present scenes loaded.
    if (pending.single) UnloadAllButPersistent();
    auto scene = std::make_unique<Scene>(op.sceneName(), buildIndex);
    // The scene is not adopted yet, so when the builder throws, the half-built scene is freed on
    // return and never appears among the loaded ones.
    try {
        builder(*scene);
    } catch (const std::exception& e) {
        Log::Error("building scene \"" + op.sceneName() + "\" failed: " + ExceptionText::Of(e));
        RaiseGuarded("the load of " + op.sceneName(), [&] { op.Complete(true); });
        return;
    }
    Scene& loaded = Adopt(std::move(scene));
    // An additive load becomes active only when no scene is.
    if (pending.single || !active_) active_ = &loaded;
    Lifecycle::Refresh(loaded.GetRootGameObjects());
    // Set before the events, so listeners can already reach the scene through the operation.
    op.scene_ = &loaded;
    op.sceneLife_ = loaded.lifetime();
    RaiseGuarded("sceneLoaded", [&] { sceneLoaded.Raise(loaded); });
    RaiseGuarded("the load of " + op.sceneName(), [&] { op.Complete(false); });
}

void SceneRuntime::Unload(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Taken out of the list before teardown: hooks that look for the scene no longer find it,
    // while its objects stay alive until the reset below.
    auto owned = std::move(*it);
    scenes_.erase(it);
    RebuildView();
    if (persistent_ == &scene) persistent_ = nullptr;
    // The earliest loaded scene that is not persistent takes over; with none left, active_ stays
    // null.
    if (active_ == &scene) {
        active_ = nullptr;
        for (auto* s : loadedView_)
            if (!s->isPersistent()) {
                active_ = s;
                break;
            }
    }
    // All roots are marked before the first is torn down, so hooks of one root find the others
    // marked too.
    for (auto& root : owned->roots_)
        Lifecycle::MarkDestroyed(*root);
    // Walks a copy of the list, since teardown hooks may change the roots.
    for (auto* root : owned->GetRootGameObjects())
        Lifecycle::TearDown(*root);
    // Copied because the event is raised after the scene is freed.
    std::string name = owned->name();
    owned->loaded_ = false;
    owned.reset();
    RaiseGuarded("sceneUnloaded", [&] { sceneUnloaded.Raise(name); });
}

void SceneRuntime::UnloadAllButPersistent() {
    for (int round = 0; round < kMaxUnloadRounds; ++round) {
        auto notPersistent = [](const auto& s) { return !s->isPersistent(); };
        // Searched afresh each round, as Unload erases from scenes_ and hooks may add to it.
        auto it = std::find_if(scenes_.begin(), scenes_.end(), notPersistent);
        if (it == scenes_.end()) return;
        Unload(**it);
    }
}

void SceneRuntime::UnloadAll() {
    // Shutting down raises no scene events: their listeners may already be gone.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    pending_.clear();
    // Unloads the latest scene first, for at most 64 rounds; the clear below frees what hooks have
    // still left behind.
    for (int round = 0; round < kMaxUnloadRounds * 4 && !scenes_.empty(); ++round)
        Unload(*scenes_.back());
    scenes_.clear();
    RebuildView();
    active_ = nullptr;
    persistent_ = nullptr;
}

} // namespace engine
