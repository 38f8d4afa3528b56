#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

// Scene builders by name, in registration order (the order gives Scene::buildIndex).
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    // A second registration of a name replaces its builder and keeps its index.
    static void Register(std::string name, Builder builder);
    [[nodiscard]] static bool IsRegistered(const std::string& name);
    [[nodiscard]] static std::vector<std::string> Names();
    // The builder and index of a name; nullptr when it is not registered.
    [[nodiscard]] static const Builder* Find(const std::string& name, int* buildIndex = nullptr);
    static void Clear();
};

} // namespace engine
