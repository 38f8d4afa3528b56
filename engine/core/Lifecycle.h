#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

// The engine's side of the component lifecycle: which hook is due when, and calling it so that a hook
// that throws is logged and does not stop the frame.
class Lifecycle {
public:
    // In a loaded scene and active in the hierarchy.
    [[nodiscard]] static bool IsLive(const GameObject& object);

    // Brings every component under the roots to the state its object and flag call for: all due Awake
    // calls first, then OnEnable/OnDisable; routines of objects now inactive stop.
    static void Refresh(const std::vector<GameObject*>& roots);
    static void Refresh(GameObject& root) { Refresh(std::vector<GameObject*>{&root}); }
    static void RefreshEnabled(Component& component);
    static void WakeAdded(Component& component);

    // OnDisable, routines stopped, OnDestroy; then the object or component is freed.
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    static void TearDown(GameObject& root);
    static void MarkDestroyed(GameObject& root);

    // Components of active objects of the given scenes, in scene and tree order.
    static void CollectActive(const std::vector<Scene*>& scenes, std::vector<Component*>& out);
    static void RunFixedUpdate(const std::vector<Component*>& components);
    static void RunStartUpdateLateUpdate(const std::vector<Component*>& components);
    static void SendApplicationPause(const std::vector<Component*>& components, bool paused);

    static void LogHookFailure(const Component& component, std::string_view hook, std::string_view what);

private:
    static void CollectSubtree(GameObject& root, std::vector<Component*>& out);
    static void CollectActiveObject(GameObject& object, std::vector<Component*>& out);
    static void TearDown(const std::vector<Component*>& components);
    [[nodiscard]] static bool IsUpdatable(const Component& component);
    template <typename Call> static void Invoke(Component& component, std::string_view hook, Call&& call);
};

} // namespace engine
