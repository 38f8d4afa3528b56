/*
 * Owns the root objects and hands out plain pointers to them in list order.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::optional<int> buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Frees the roots while the other members, life_ among them, still exist.
    roots_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_)
        roots.push_back(root.get());
    return roots;
}

GameObject& Scene::CreateRoot(std::string name) {
    auto object = std::make_unique<GameObject>(std::move(name));
    // Taken before the move empties the pointer; the object itself stays in place.
    GameObject& created = *object;
    created.AttachTo(nullptr, this, std::move(object));
    return created;
}

} // namespace engine
