#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded screen: an ordered list of root objects. SceneManager owns the loaded scenes; a builder
// fills one before it is activated (isLoaded() turns true then and its components wake up).
class Scene {
public:
    explicit Scene(std::string name, std::optional<int> buildIndex = std::nullopt);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] std::optional<int> buildIndex() const { return buildIndex_; }
    [[nodiscard]] bool isPersistent() const { return persistent_; }

    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;
    [[nodiscard]] std::size_t rootCount() const { return roots_.size(); }
    GameObject& CreateRoot(std::string name);

    // Expires when the scene is freed (a later scene may reuse its address).
    [[nodiscard]] std::weak_ptr<const void> lifetime() const { return life_; }

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneRuntime;

    std::string name_;
    std::optional<int> buildIndex_;
    bool loaded_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

} // namespace engine
