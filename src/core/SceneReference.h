#pragma once

#include <filesystem>
#include <string>

// A design-time link to a scene file; the scene is loaded by the file's name without extension.
struct SceneReference {
    std::string ScenePath;

    [[nodiscard]] bool IsEmpty() const { return ScenePath.empty(); }
    [[nodiscard]] std::string SceneName() const { return std::filesystem::path(ScenePath).stem().string(); }
};
