/*
 * Writes the state of the loaded scenes as JSON, for tools or tests that need to see what is on
 * screen. Write opens the file and calls ScenesToJson, which brings layouts up to date and walks
 * each scene from its roots through AddTree. AddTree flattens the hierarchy into one list per
 * scene, and ObjectToJson describes a single object with its screen rectangle and control state.
 * Keys that do not apply to an object are left out.
 */
#include "engine/ui/UiDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fstream>

namespace engine::ui {

namespace {
nlohmann::json RectJson(const render::RectF& r) {
    return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
}

// UI under a Canvas reports its own screen rectangle. Otherwise a sprite is projected through the
// main camera. If neither route is possible, no "rect" key is written, so readers must allow for
// its absence.
void AddScreenRect(const GameObject& object, nlohmann::json& out) {
    if (const auto* rect = object.GetComponent<RectTransform>();
        rect && object.GetComponentInParent<Canvas>()) {
        out["rect"] = RectJson(rect->screenRect());
        return;
    }
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    const auto* transform = object.GetComponent<Transform>();
    const Camera* camera = Camera::main();
    if (!sprite || !transform || !camera) return;
    // The right-hand matrix applies first: local to world, then world to screen.
    const Matrix2D toScreen = camera->worldToScreenMatrix() * transform->localToWorldMatrix();
    const Vector2 size = sprite->size();
    // The sprite is centred on its origin, so opposite corners lie half a size away on either
    // side.
    const Vector2 a = toScreen.MultiplyPoint({-size.x / 2, -size.y / 2}),
                  b = toScreen.MultiplyPoint({size.x / 2, size.y / 2});
    // Projection can swap the corners, for example when y flips, so the smaller coordinates and
    // absolute differences are used. Corners (100, 300) and (180, 240) give x 100, y 240, w 80, h
    // 60.
    out["rect"] =
        RectJson({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

// The checks are independent, so one object can contribute several keys. Slider and Dropdown share
// "value", and a dropdown's "options" is the number of entries, not their texts.
void AddControlState(const GameObject& object, nlohmann::json& out) {
    if (const auto* text = object.GetComponent<Text>()) out["text"] = text->text();
    if (const auto* image = object.GetComponent<Image>()) {
        if (!image->sprite().empty()) out["sprite"] = image->sprite();
        if (image->type() == Image::Type::Filled) out["fillAmount"] = image->fillAmount();
    }
    if (const auto* selectable = object.GetComponent<Selectable>())
        out["interactable"] = selectable->IsInteractable();
    if (const auto* toggle = object.GetComponent<Toggle>()) out["isOn"] = toggle->isOn();
    if (const auto* slider = object.GetComponent<Slider>()) out["value"] = slider->value();
    if (const auto* dropdown = object.GetComponent<Dropdown>()) {
        out["value"] = dropdown->value();
        out["options"] = dropdown->options().size();
    }
    if (const auto* input = object.GetComponent<InputField>()) out["inputText"] = input->text();
    if (const auto* menu = object.GetComponent<SlideMenu>()) out["state"] = menu->state();
    if (const auto* group = object.GetComponent<CanvasGroup>()) out["alpha"] = group->alpha();
}

// Parents come before their children in a flat list, so the nesting can be read only from each
// entry's "path".
void AddTree(const GameObject& object, nlohmann::json& objects) {
    objects.push_back(UiDump::ObjectToJson(object));
    for (const GameObject* child : object.children())
        AddTree(*child, objects);
}
} // namespace

nlohmann::json UiDump::ObjectToJson(const GameObject& object) {
    const Scene* scene = object.scene();
    // The scene name prefixes the path, which tells apart equal paths in different scenes. An
    // object without a scene gets a path that starts with ":/".
    nlohmann::json out = {{"path", (scene ? scene->name() : std::string()) + ":/" + object.path()},
                          {"name", object.name()},
                          {"activeSelf", object.activeSelf()},
                          {"activeInHierarchy", object.activeInHierarchy()}};
    nlohmann::json components = nlohmann::json::array();
    for (const Component* owned : object.components())
        components.push_back(owned->typeName());
    out["components"] = std::move(components);
    AddScreenRect(object, out);
    AddControlState(object, out);
    return out;
}

nlohmann::json UiDump::ScenesToJson() {
    // Pending layout changes must be applied first, or the rectangles below could be stale.
    // ObjectToJson does not do this when called on its own.
    LayoutRebuilder::RebuildAll();
    nlohmann::json scenes = nlohmann::json::array();
    for (const Scene* scene : SceneManager::loadedScenes()) {
        nlohmann::json objects = nlohmann::json::array();
        for (const GameObject* root : scene->GetRootGameObjects())
            AddTree(*root, objects);
        scenes.push_back({{"name", scene->name()}, {"objects", std::move(objects)}});
    }
    return {{"scenes", std::move(scenes)}};
}

// Replaces any existing file. If it cannot be opened, the scenes are not serialised at all, and
// the failure is logged and returned as false.
bool UiDump::Write(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << ScenesToJson().dump(2) << '\n';
    if (!out) {
        Log::Error("dump: cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace engine::ui
