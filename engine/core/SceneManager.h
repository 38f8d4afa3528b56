#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// The loaded scenes of the running Engine. Loads and unloads take effect in a frame's end-of-frame
// phase (after rendering): a LoadScene made during a frame has its scene at the end of that frame, one
// made between frames at the end of the next one. A Single load first unloads every scene but the
// persistent one ("DontDestroyOnLoad"), ending their routines. Later scenes draw over earlier ones.
class SceneManager {
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // An unregistered name logs "scene not registered: NAME" and returns an operation already failed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // The first loaded scene of that name, or nullptr.
    [[nodiscard]] static Scene* GetSceneByName(std::string_view name);
    [[nodiscard]] static bool IsLoaded(std::string_view name);
    [[nodiscard]] static Scene* GetActiveScene();
    // Refused (logged, false) for a scene that is not loaded or is the persistent one.
    static bool SetActiveScene(Scene& scene);
    // In load order, the persistent scene included once it exists.
    [[nodiscard]] static std::vector<Scene*> loadedScenes();
    [[nodiscard]] static Scene* persistentScene();

    template <typename T> [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachComponent(includeInactive, [&found](Component& c) {
            found = dynamic_cast<T*>(&c);
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&found](Component& c) {
            if (auto* match = dynamic_cast<T*>(&c)) found.push_back(match);
            return true;
        });
        return found;
    }
    // The first active object with the tag, across loaded scenes in tree order.
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // "Scene:/Root/Child" (inactive objects too) or a bare name / "Root/Child" (active objects only).
    [[nodiscard]] static GameObject* Find(std::string_view path);

    // Raised after a scene's Awake and OnEnable calls, before its Start calls.
    static Event<Scene&>& sceneLoaded();
    static Event<const std::string&>& sceneUnloaded();

    // Visits components of loaded scenes in load and tree order (not those being destroyed) until the
    // visitor returns false.
    static void ForEachComponent(bool includeInactive, const std::function<bool(Component&)>& visit);
};

} // namespace engine
