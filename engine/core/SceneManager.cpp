/*
 * Passes scene requests to the runtime of the current Engine and searches the object trees of the
 * loaded scenes. Without an Engine, queries give null, false or an empty list, loads and unloads
 * log an error and yield a failed operation, and the event accessors throw. Searches take scenes
 * in load order and walk each tree depth first, parent before children.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"

#include <stdexcept>

namespace engine {
namespace {

SceneRuntime* Runtime() {
    auto* engine = Engine::Current();
    return engine ? &engine->scenes() : nullptr;
}

// For the event accessors, which return a reference and so have no null to fall back on.
SceneRuntime& RequireRuntime() {
    auto* runtime = Runtime();
    if (!runtime) throw std::logic_error("SceneManager needs a running Engine");
    return *runtime;
}

std::shared_ptr<AsyncOperation> RefusedWithoutEngine(const std::string& name) {
    Log::Error("scene operation on \"" + name + "\" refused: no Engine is running");
    return AsyncOperation::MakeFailed(name);
}

// False means the visitor asked to stop, and it travels up through all levels. A skipped object
// returns true, so its siblings are still visited although its own subtree is not.
bool VisitObject(GameObject& object, bool includeInactive, const std::function<bool(Component&)>& visit) {
    if (object.isDestroyed() || (!includeInactive && !object.activeInHierarchy())) return true;
    for (auto* c : object.components())
        if (!c->isDestroyed() && !visit(*c)) return false;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (!VisitObject(*object.GetChild(i), includeInactive, visit)) return false;
    return true;
}

// An inactive or destroyed object hides its whole subtree. Depth comes before breadth: a match
// deep under the first child wins over the second child itself.
GameObject* FindActiveByName(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return nullptr;
    if (object.name() == name) return &object;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (auto* found = FindActiveByName(*object.GetChild(i), name)) return found;
    return nullptr;
}

// Prunes nothing: the visitor also gets inactive and destroyed objects and must filter them
// itself.
template <typename Visit> void VisitObjects(GameObject& object, Visit& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        VisitObjects(*object.GetChild(i), visit);
}

// "Root/Child/Leaf" from the roots of one scene.
GameObject* FindFromRoots(const Scene& scene, std::string_view path) {
    auto slash = path.find('/');
    // Without a slash the position is npos, and substr then gives the whole path as the root name.
    auto rootName = path.substr(0, slash);
    for (auto* root : scene.GetRootGameObjects()) {
        if (root->name() != rootName || root->isDestroyed()) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a miss goes on to the next one: for "A/B" with two roots A,
        // the second is searched when the first has no B.
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    // The true makes the request start at its last step, so the next pass of the runtime can
    // activate it; LoadSceneAsync passes false and takes three passes.
    if (auto* runtime = Runtime())
        runtime->RequestLoad(name, mode, true);
    else
        RefusedWithoutEngine(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto* runtime = Runtime();
    return runtime ? runtime->RequestLoad(name, mode, false) : RefusedWithoutEngine(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto* runtime = Runtime();
    return runtime ? runtime->RequestUnload(name) : RefusedWithoutEngine(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto* runtime = Runtime();
    return runtime ? runtime->RequestUnload(scene) : RefusedWithoutEngine(scene.name());
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    auto* runtime = Runtime();
    if (!runtime) return nullptr;
    for (auto* scene : runtime->loaded())
        if (scene->name() == name) return scene;
    return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) {
    return GetSceneByName(name) != nullptr;
}

Scene* SceneManager::GetActiveScene() {
    auto* runtime = Runtime();
    return runtime ? runtime->active() : nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    auto* runtime = Runtime();
    return runtime && runtime->SetActive(scene);
}

std::vector<Scene*> SceneManager::loadedScenes() {
    auto* runtime = Runtime();
    return runtime ? runtime->loaded() : std::vector<Scene*>{};
}

Scene* SceneManager::persistentScene() {
    auto* runtime = Runtime();
    return runtime ? runtime->persistentIfAny() : nullptr;
}

void SceneManager::ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit) {
    // Both loops run over copies of the lists, so a visitor that adds a root or a scene does not
    // upset the iteration.
    for (auto* scene : loadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            if (!VisitObject(*root, includeInactive, visit)) return;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) {
    // Collects all matches to return the first, so it costs as much as the full search.
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> SceneManager::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    auto visit = [&](GameObject& object) {
        if (object.activeInHierarchy() && !object.isDestroyed() && object.CompareTag(tag))
            found.push_back(&object);
    };
    for (auto* scene : loadedScenes())
        for (auto* root : scene->GetRootGameObjects())
            VisitObjects(*root, visit);
    return found;
}

GameObject* SceneManager::Find(std::string_view path) {
    auto separator = path.find(":/");
    if (separator != std::string_view::npos) {
        // For "Menu:/Canvas/Title" the separator is at 4, giving scene "Menu" and path
        // "Canvas/Title". The result is returned without an activity test, unlike in the search
        // below.
        auto* scene = GetSceneByName(path.substr(0, separator));
        return scene ? FindFromRoots(*scene, path.substr(separator + 2)) : nullptr;
    }
    for (auto* scene : loadedScenes()) {
        if (path.find('/') != std::string_view::npos) {
            auto* found = FindFromRoots(*scene, path);
            // An inactive match does not end the search; the next scene gets its turn.
            if (found && found->activeInHierarchy()) return found;
            continue;
        }
        // A bare name matches at any depth, not just among the roots.
        for (auto* root : scene->GetRootGameObjects())
            if (auto* found = FindActiveByName(*root, path)) return found;
    }
    return nullptr;
}

Event<Scene&>& SceneManager::sceneLoaded() {
    // The event is a member of the runtime, so the reference must not be kept beyond it.
    return RequireRuntime().sceneLoaded;
}

Event<const std::string&>& SceneManager::sceneUnloaded() {
    return RequireRuntime().sceneUnloaded;
}

} // namespace engine
