/*
 * Keeps the scene tree: an object hangs by unique_ptr in its parent's children_ or its scene's
 * roots_, and a move takes that pointer out with DetachFromSiblings and hands it to AttachTo.
 * AttachTo then rewrites scene_ and activeInHierarchy_ through the subtree. Lifecycle::Refresh has
 * to come after that, because it decides which hooks are due from those two values. Instantiate
 * builds its copy outside any scene and attaches it last, while Destroy only queues the object
 * with the Engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RefRemapScope.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRuntime.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace engine {
namespace {

// Throws because its callers must return a reference and have nothing to return without an Engine;
// Destroy, which returns nothing, logs instead.
Engine& RequireEngine(const char* what) {
    auto* engine = Engine::Current();
    if (!engine) throw std::logic_error(std::string(what) + " needs a running Engine");
    return *engine;
}

} // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Deepest first, so a component's destructor still finds its object's parent chain.
    children_.clear();
    // Members are destroyed in reverse order of declaration, so without the explicit clears life_
    // would expire first and components_ would go before children_.
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (!parent) {
        auto& scene = RequireEngine("GameObject::Create").scenes().EnsureActiveScene();
        return scene.CreateRoot(std::move(name));
    }
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& created = *object;
    // No Lifecycle::Refresh is needed here: the new object has no components yet, and AddComponent
    // wakes later ones itself.
    created.AttachTo(parent, parent->scene_, std::move(object));
    return created;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The flags must be current before Lifecycle::Refresh, which reads activeInHierarchy_ to
    // choose between OnEnable and OnDisable.
    RefreshActiveInHierarchy();
    Lifecycle::Refresh(*this);
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> list;
    list.reserve(children_.size());
    for (const auto& child : children_)
        list.push_back(child.get());
    return list;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject& GameObject::root() {
    GameObject* object = this;
    while (object->parent_)
        object = object->parent_;
    return *object;
}

// The list that owns this object, or nullptr for a detached one. The parent is asked first, since
// a child has scene_ set too but is not in roots_.
std::vector<std::unique_ptr<GameObject>>* GameObject::Siblings() const {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

std::unique_ptr<GameObject> GameObject::DetachFromSiblings() {
    auto* siblings = Siblings();
    if (!siblings) return nullptr;
    auto isThis = [this](const auto& s) { return s.get() == this; };
    auto it = std::find_if(siblings->begin(), siblings->end(), isThis);
    if (it == siblings->end()) return nullptr;
    auto self = std::move(*it);
    siblings->erase(it);
    // Only parent_ is cleared. scene_ keeps its old value, which SetParent still reads to put the
    // object at the root of the same scene.
    parent_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    // parent_ is set before RefreshActiveInHierarchy, which reads it. The caller runs
    // Lifecycle::Refresh afterwards if hooks may be due.
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else if (scene)
        scene->roots_.push_back(std::move(self));
    SetSceneRecursive(scene);
    RefreshActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

void GameObject::RefreshActiveInHierarchy() {
    // Works from the top down, so the parent's value is final when a child reads it. A child with
    // activeSelf_ true under an inactive parent gets false, and gets true again once the parent is
    // active, without its own flag changing.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& child : children_)
        child->RefreshActiveInHierarchy();
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // The walk starts at parent itself, so making an object its own parent is refused as well.
    // Without this check the subtree would own itself and be cut off from the scene.
    for (auto* ancestor = parent; ancestor; ancestor = ancestor->parent_)
        if (ancestor == this) {
            Log::Error("SetParent refused: \"" + path() + "\" cannot go under its own descendant");
            return;
        }
    auto self = DetachFromSiblings();
    if (!self) {
        Log::Error("SetParent refused: \"" + name_ + "\" is not in a scene");
        return;
    }
    AttachTo(parent, parent ? parent->scene_ : scene_, std::move(self));
    Lifecycle::Refresh(*this);
}

// Linear search; a detached object yields 0, the same as a first sibling.
std::size_t GameObject::transformIndex() const {
    auto* siblings = Siblings();
    if (!siblings) return 0;
    for (std::size_t i = 0; i < siblings->size(); ++i)
        if ((*siblings)[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) return;
    // An index past the end means the last place, which is what SetAsLastSibling relies on when it
    // passes size().
    index = std::min(index, siblings->size() - 1);
    auto from = siblings->begin() + static_cast<std::ptrdiff_t>(transformIndex());
    auto to = siblings->begin() + static_cast<std::ptrdiff_t>(index);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
}

void GameObject::SetAsLastSibling() {
    if (auto* siblings = Siblings()) SetSiblingIndex(siblings->size());
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const GameObject* object = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with the name wins, with no return to a later namesake if the rest of
        // the path fails below it.
        for (const auto& child : object->children_)
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        object = next;
        // For "A/B" the first round matches "A" and leaves "B"; the second finds no slash and
        // leaves an empty path, which ends the loop. "A/" therefore finds A.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(object);
}

std::string GameObject::path() const {
    std::string result = name_;
    for (auto* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        result = ancestor->name_ + "/" + result;
    return result;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("AddComponent: no component given");
    // The back pointer is set before waking, since Lifecycle::WakeAdded reads the object's state
    // through it.
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    Lifecycle::WakeAdded(added);
    return added;
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (const auto& c : components_)
        list.push_back(c.get());
    return list;
}

std::unique_ptr<GameObject> GameObject::CopySubtree(const GameObject& original, ReferenceMap& map,
                                                    std::vector<Component*>& copies) {
    auto copy = std::make_unique<GameObject>(original.name_);
    copy->tag_ = original.tag_;
    // Only the object's own flag is copied; activeInHierarchy_ depends on the new parent and is
    // worked out by AttachTo.
    copy->activeSelf_ = original.activeSelf_;
    map.Add(original, *copy);
    for (const auto& component : original.components_) {
        auto clone = component->Clone();
        if (!clone) {
            Log::Error("Instantiate: " + component->typeName() + " on \"" + original.path() +
                       "\" is not cloneable; the copy goes without it");
            continue;
        }
        // Set directly instead of through AddComponent, so that no Awake can run while references
        // still point at the originals.
        clone->gameObject_ = copy.get();
        map.Add(*component, *clone);
        copies.push_back(clone.get());
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : original.children_) {
        auto childCopy = CopySubtree(*child, map, copies);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Destroy(GameObject& object) {
    if (auto* engine = Engine::Current())
        engine->QueueDestroy(object);
    else
        Log::Error("Destroy of \"" + object.path() + "\" refused: no Engine is running");
}

void Destroy(Component& component) {
    if (auto* engine = Engine::Current())
        engine->QueueDestroy(component);
    else
        Log::Error("Destroy of " + component.typeName() + " refused: no Engine is running");
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    ReferenceMap map;
    std::vector<Component*> copies;
    // Opened before CopySubtree so that it is in place while the components are cloned.
    RefRemapScope refCopies;
    auto copy = GameObject::CopySubtree(original, map, copies);
    refCopies.RemapAll(map);
    for (auto* c : copies) {
        try {
            // The copy has no scene yet, so it is not live and this hook comes before Awake. One
            // that throws is logged and the others still run.
            c->OnInstantiated();
        } catch (const std::exception& e) {
            Lifecycle::LogHookFailure(*c, "OnInstantiated", ExceptionText::Of(e));
        }
    }
    // Taken before copy is moved into AttachTo, which leaves the unique_ptr empty.
    GameObject& result = *copy;
    Scene* scene = parent ? parent->scene_ : &RequireEngine("Instantiate").scenes().EnsureActiveScene();
    result.AttachTo(parent, scene, std::move(copy));
    Lifecycle::Refresh(result);
    return result;
}

void DontDestroyOnLoad(GameObject& object) {
    auto* engine = Engine::Current();
    GameObject& root = object.root();
    if (!engine || !root.scene_) {
        Log::Error("DontDestroyOnLoad of \"" + object.name() + "\" refused: no Engine or no scene");
        return;
    }
    // An object already there keeps its place among the persistent roots.
    if (root.scene_->isPersistent()) return;
    Scene& persistent = engine->scenes().persistent();
    auto self = root.DetachFromSiblings();
    if (!self) return;
    // The whole tree moves, because a child left under its parent would be freed with that
    // parent's scene.
    root.AttachTo(nullptr, &persistent, std::move(self));
    Lifecycle::Refresh(root);
}

} // namespace engine
