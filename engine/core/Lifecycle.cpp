/*
 * Decides from a component's flags and its object's state which hooks are due, and calls them
 * through Invoke. Refresh and WakeAdded bring components to life, the Run methods drive the frame
 * over a list gathered by CollectActive, and TearDown ends them before DestroyNow frees the
 * memory. The flags are written before the hook they stand for, so a hook that changes the tree
 * and gets back in here does not run twice.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

template <typename Call>
void Lifecycle::Invoke(Component& component, std::string_view hook, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogHookFailure(component, hook, ExceptionText::Of(e));
    } catch (...) {
        // Catches thrown values that do not derive from std::exception, which would otherwise end
        // the frame.
        LogHookFailure(component, hook, "unknown exception");
    }
}

void Lifecycle::LogHookFailure(const Component& component, std::string_view hook, std::string_view what) {
    std::string where = component.hasGameObject() ? component.gameObject().path() : std::string("?");
    Log::Error(std::string(hook) + " of " + component.typeName() + " on \"" + where + "\" threw: " +
               std::string(what));
}

bool Lifecycle::IsLive(const GameObject& object) {
    return object.scene_ && object.scene_->isLoaded() && object.activeInHierarchy_;
}

void Lifecycle::CollectSubtree(GameObject& root, std::vector<Component*>& out) {
    for (auto& c : root.components_) out.push_back(c.get());
    for (auto& child : root.children_) CollectSubtree(*child, out);
}

void Lifecycle::Refresh(const std::vector<GameObject*>& roots) {
    std::vector<Component*> components;
    // The list is gathered before any hook runs, so hooks may add children or components without
    // disturbing the loops below.
    for (auto* root : roots) CollectSubtree(*root, components);
    // Hooks only run here; the tree cannot be freed before the end of the frame, so the list holds.
    for (auto* c : components) {
        // Liveness is tested again for each component, since an earlier Awake may have deactivated
        // this one's object.
        if (c->awoken_ || c->tornDown_ || !IsLive(*c->gameObject_)) continue;
        c->awoken_ = true;
        Invoke(*c, "Awake", [c] { c->Awake(); });
    }
    for (auto* c : components) RefreshEnabled(*c);
}

void Lifecycle::RefreshEnabled(Component& c) {
    bool wanted = c.awoken_ && !c.tornDown_ && c.enabled_ && IsLive(*c.gameObject_);
    if (wanted && !c.onEnableCalled_) {
        // Set before the call: if OnEnable deactivates its own object, the nested RefreshEnabled
        // sees true and calls OnDisable. An OnEnable that throws still gets its OnDisable later.
        c.onEnableCalled_ = true;
        Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
    } else if (!wanted && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.EndSubscriptions();
        Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    // Looks at the object only, so clearing enabled_ alone leaves the component's routines
    // running.
    if (c.routineCount_ > 0 && !c.gameObject_->activeInHierarchy_)
        if (auto* engine = Engine::Current()) engine->routines().StopAll(c);
}

void Lifecycle::WakeAdded(Component& c) {
    // A component added to an object that is not live keeps awoken_ false, and a later Refresh
    // wakes it.
    if (!IsLive(*c.gameObject_)) return;
    c.awoken_ = true;
    Invoke(c, "Awake", [&c] { c.Awake(); });
    RefreshEnabled(c);
}

void Lifecycle::MarkDestroyed(GameObject& root) {
    root.destroyPending_ = true;
    // Descendants need the flag too, because IsUpdatable looks only at the component's own object.
    for (auto& child : root.children_) MarkDestroyed(*child);
}

void Lifecycle::TearDown(const std::vector<Component*>& components) {
    std::vector<Component*> due;
    for (auto* c : components)
        if (!c->tornDown_) {
            // Marked for the whole list before the first hook, so nothing a hook does can wake or
            // enable a component that is going away, and a second TearDown skips it.
            c->tornDown_ = true;
            due.push_back(c);
        }
    for (auto* c : due)
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->EndSubscriptions();
            Invoke(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    auto* engine = Engine::Current();
    if (engine)
        for (auto* c : due) engine->routines().StopAll(*c);
    // A component that never got Awake gets no OnDestroy either.
    for (auto* c : due)
        if (c->awoken_) Invoke(*c, "OnDestroy", [c] { c->OnDestroy(); });
    // Ends subscriptions made during OnDisable or OnDestroy, and those of components that were not
    // enabled.
    for (auto* c : due) c->EndSubscriptions();
    if (engine)
        for (auto* c : due) engine->routines().Forget(*c);
}

void Lifecycle::TearDown(GameObject& root) {
    MarkDestroyed(root);
    std::vector<Component*> components;
    CollectSubtree(root, components);
    TearDown(components);
}

void Lifecycle::DestroyNow(GameObject& object) {
    TearDown(object);
    // Detached only after the hooks, so that they still see the parent chain and path.
    auto owned = object.DetachFromSiblings();
    owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
    component.destroyPending_ = true;
    TearDown(std::vector<Component*>{&component});
    auto& list = component.gameObject_->components_;
    // Searched after TearDown, since its hooks may have changed the list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end()) return;
    // Moved out before the erase, so the destructor runs at the end of the function, when the list
    // is whole again.
    auto owned = std::move(*it);
    list.erase(it);
}

void Lifecycle::CollectActiveObject(GameObject& object, std::vector<Component*>& out) {
    // An inactive or doomed object cuts off its whole subtree. Disabled components are still
    // collected; IsUpdatable filters them at call time.
    if (!object.activeInHierarchy_ || object.destroyPending_) return;
    for (auto& c : object.components_) out.push_back(c.get());
    for (auto& child : object.children_) CollectActiveObject(*child, out);
}

void Lifecycle::CollectActive(const std::vector<Scene*>& scenes, std::vector<Component*>& out) {
    out.clear();
    for (auto* scene : scenes)
        for (auto& root : scene->roots_) CollectActiveObject(*root, out);
}

bool Lifecycle::IsUpdatable(const Component& c) {
    return c.onEnableCalled_ && !c.destroyPending_ && !c.gameObject_->destroyPending_;
}

void Lifecycle::RunFixedUpdate(const std::vector<Component*>& components) {
    // started_ keeps FixedUpdate from running before Start, which comes later in
    // RunStartUpdateLateUpdate.
    for (auto* c : components)
        if (IsUpdatable(*c) && c->started_) Invoke(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
}

void Lifecycle::RunStartUpdateLateUpdate(const std::vector<Component*>& components) {
    // Separate passes: Start runs for all that are due before the first Update, and Update before
    // the first LateUpdate. A component enabled after its turn in this pass has started_ false and
    // waits for the next call.
    for (auto* c : components)
        if (IsUpdatable(*c) && !c->started_) {
            c->started_ = true;
            Invoke(*c, "Start", [c] { c->Start(); });
        }
    for (auto* c : components)
        if (IsUpdatable(*c) && c->started_) Invoke(*c, "Update", [c] { c->Update(); });
    for (auto* c : components)
        if (IsUpdatable(*c) && c->started_) Invoke(*c, "LateUpdate", [c] { c->LateUpdate(); });
}

void Lifecycle::SendApplicationPause(const std::vector<Component*>& components, bool paused) {
    for (auto* c : components)
        if (IsUpdatable(*c)) Invoke(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

} // namespace engine
