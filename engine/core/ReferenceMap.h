#pragma once

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Originals of an Instantiate mapped to their copies. Remap replaces a pointer to an original by its
// copy and leaves every other pointer alone. Works for interface pointers too (polymorphic types).
class ReferenceMap {
public:
    void Add(const GameObject& original, GameObject& copy);
    void Add(const Component& original, Component& copy);

    [[nodiscard]] GameObject* CopyOf(const GameObject* original) const;
    [[nodiscard]] Component* CopyOf(const Component* original) const;

    template <typename T> void Remap(T*& pointer) const {
        if (!pointer) return;
        if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            if (auto* copy = CopyOf(static_cast<const GameObject*>(pointer))) pointer = copy;
        } else {
            static_assert(std::is_polymorphic_v<T>, "Remap needs a GameObject or a polymorphic type");
            if (auto* copy = CopyOfMostDerived(dynamic_cast<const void*>(pointer)))
                if (auto* cast = dynamic_cast<T*>(copy)) pointer = cast;
        }
    }
    template <typename T> void Remap(std::vector<T*>& pointers) const {
        for (auto*& pointer : pointers)
            Remap(pointer);
    }

private:
    [[nodiscard]] Component* CopyOfMostDerived(const void* original) const;

    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const void*, Component*> components_;
};

} // namespace engine
