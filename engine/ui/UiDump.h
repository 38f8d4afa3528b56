#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {
class GameObject;
} // namespace engine

namespace engine::ui {

// The loaded scenes as JSON, for automation and debugging: per scene its objects in tree order with
// their path ("Scene:/Root/Child"), active flags, component type names, screen rectangle (UI and world
// objects), and what the controls show (texts, interactable, isOn, values).
class UiDump {
public:
    [[nodiscard]] static nlohmann::json ScenesToJson();
    [[nodiscard]] static nlohmann::json ObjectToJson(const GameObject& object);
    // Writes the JSON (indented) to a file; false, with an error in the log, when it cannot.
    static bool Write(const std::filesystem::path& file);
};

} // namespace engine::ui
