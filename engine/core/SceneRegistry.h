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

    // A second registration of a name is an error: logged, refused (false), the first builder kept.
    static bool Register(std::string name, Builder builder);
    // Swaps the builder of a name on purpose (a stand-in in a test), or registers it when it is new.
    static void Replace(std::string name, Builder builder);
    [[nodiscard]] static bool IsRegistered(const std::string& name);
    [[nodiscard]] static std::vector<std::string> Names();
    // The builder and index of a name; nullptr when it is not registered.
    [[nodiscard]] static const Builder* Find(const std::string& name, int* buildIndex = nullptr);
    static void Clear();
};

} // namespace engine
