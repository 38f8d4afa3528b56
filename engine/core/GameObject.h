#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class ReferenceMap;

// A node of a scene: name, tag, active flag, ordered children and components. Its parent (or its
// scene, for a root) owns it; Destroy removes it at the end of the frame.
class GameObject {
public:
    // A detached object; use Create or Scene::CreateRoot to make one in a scene.
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Under parent, or at the root of the active scene when parent is nullptr (an empty "Untitled"
    // scene is made when none is loaded).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    [[nodiscard]] bool isDestroyed() const { return destroyPending_; }

    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] std::vector<GameObject*> children() const;
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] GameObject* GetChild(std::size_t index) const;
    // Moves the object (and its ownership) to the end of parent's children; nullptr = root of its scene.
    // Refused (logged) when parent lies inside this object's subtree.
    void SetParent(GameObject* parent);
    [[nodiscard]] Scene* scene() const { return scene_; }
    [[nodiscard]] GameObject& root();

    // Position among its siblings (or among the scene's roots).
    [[nodiscard]] std::size_t transformIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by relative path "A/B/C" (inactive ones too), or nullptr.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // "Root/Child/Leaf" from the scene root.
    [[nodiscard]] std::string path() const;

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    // Takes ownership; wakes the component at once when this object is active in a loaded scene.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <typename T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        return found;
    }
    // Searches this object and its descendants in tree (pre-)order.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, found);
        return found;
    }
    // Searches this object and its ancestors.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->activeInHierarchy_)
                if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    [[nodiscard]] std::vector<Component*> components() const;

    // Expires when the object is freed: lets code that cannot own it check it is still there.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return life_; }

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneRuntime;
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);
    friend void DontDestroyOnLoad(GameObject& object);

    static std::unique_ptr<GameObject> CopySubtree(const GameObject& original, ReferenceMap& map,
                                                   std::vector<Component*>& copies);

    template <typename T> void CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        for (const auto& child : children_)
            child->CollectInChildren(includeInactive, found);
    }

    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    std::unique_ptr<GameObject> DetachFromSiblings();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    void SetSceneRecursive(Scene* scene);
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

// Removes the object with its subtree, or the component, at the end of the frame (OnDisable and
// OnDestroy run then); until then isDestroyed() is true.
void Destroy(GameObject& object);
void Destroy(Component& component);

// A deep copy of original's subtree under parent (nullptr = root of the active scene), keeping names.
// Components are copied by Clone (one that returns nullptr is left out, logged); references among the
// copied objects and components are remapped to the copies before the copies wake up.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

// Moves the object's root to the persistent scene "DontDestroyOnLoad", which single loads keep.
void DontDestroyOnLoad(GameObject& object);

template <typename T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
