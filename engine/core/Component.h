#pragma once

#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Lifecycle;
class RoutineScheduler;

// A behaviour attached to a GameObject. The engine calls the lifecycle hooks:
//  Awake      once, when the object is first active in a loaded scene (at once for a component added
//             to such an object; for a loading scene, every Awake and OnEnable runs before any Start)
//  OnEnable   each time it becomes enabled and active in the hierarchy; OnDisable the reverse
//  Start      once, before its first Update
//  Update, LateUpdate each frame; FixedUpdate each fixed step (none while the time scale is 0)
//  OnDestroy  when it (or its object) is destroyed at the end of the frame, if it was ever awake
// Its routines stop when it is destroyed or its object becomes inactive, not when it is disabled.
// Its subscriptions (Event::Subscribe) end just before each OnDisable and when it is destroyed.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component& operator=(const Component&) = delete;
    Component(Component&&) = delete;
    Component& operator=(Component&&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
    [[nodiscard]] bool hasGameObject() const { return gameObject_ != nullptr; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;
    // True from Destroy (of it or its object) on, while the removal waits for the end of the frame.
    [[nodiscard]] bool isDestroyed() const;
    // The demangled C++ type name, for logs and scene dumps.
    [[nodiscard]] std::string typeName() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first segment at once. Refused (logged, empty handle) when the object is
    // inactive or no Engine runs.
    RoutineHandle StartRoutine(Routine routine);
    // A task started on its own; its value is dropped.
    template <typename T>
    RoutineHandle StartRoutine(Task<T> task) {
        return StartRoutine(AwaitTask(std::move(task)));
    }
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Expires when the component is freed: what a Ref to it checks.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return life_; }

    // A copy for Instantiate; nullptr means "not cloneable". ComponentT implements it.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After Instantiate, once every Ref of the copied subtree points at the copies, before they wake.
    virtual void OnInstantiated() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    // Copies only what the component says about itself (enabled); the engine state starts fresh.
    Component(const Component& other) : enabled_(other.enabled_) {}

private:
    template <typename T>
    static Routine AwaitTask(Task<T> task) {
        co_await task;
    }

    void EndSubscriptions();

    friend class GameObject;
    friend class Lifecycle;
    friend void HoldSubscription(Component& owner, std::shared_ptr<SubscriptionLink> link);
    friend class RoutineScheduler;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    std::vector<std::shared_ptr<SubscriptionLink>> subscriptions_;
    std::uint32_t routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool tornDown_ = false;
};

} // namespace engine

// The forwarding templates above need GameObject; it defines them.
#include "engine/core/GameObject.h"
