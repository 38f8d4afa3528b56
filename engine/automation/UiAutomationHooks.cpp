/*
 * Connects the script driver's hooks to the UI, the renderer and the native bridge. The helpers
 * here turn what those parts return into the driver's convention: an empty string for success or a
 * reason, and an empty optional where an object has nothing to show. Make gathers them into one
 * set of hooks, with lambdas where a hook needs the composer or a fixed result.
 */
#include "engine/automation/UiAutomationHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ReadabilityAudit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "engine/ui/UiDump.h"

namespace engine::automation {
namespace {

// A tap that nothing took still needs a reason, because an empty string would read as success to
// the driver.
std::string Tap(GameObject& target) {
    auto result = ui::EventSystem::Tap(target);
    if (result.pressed) return {};
    return result.reason.empty() ? "nothing took the tap" : result.reason;
}

std::string TapAt(float x, float y) {
    auto result = ui::EventSystem::Click(x, y);
    if (result.pressed) return {};
    return result.reason.empty() ? "nothing took the tap" : result.reason;
}

// The field may be below the named object, so a script can name the widget that encloses it. The
// text is set as a whole, not key by key.
std::string TypeInto(GameObject& target, const std::string& text) {
    auto* field = target.GetComponentInChildren<ui::InputField>();
    if (!field) return "no input field at '" + target.path() + "'";
    field->SetText(text);
    return {};
}

// An input field shows its text; otherwise the object's own text, else the first text below it.
std::optional<std::string> TextOf(GameObject& target) {
    // The field comes first because it may hold a text object of its own below it, which need not
    // be the value typed.
    if (auto* field = target.GetComponent<ui::InputField>()) return field->text();
    if (auto* text = target.GetComponent<ui::Text>()) return text->text();
    if (auto* text = target.GetComponentInChildren<ui::Text>()) return text->text();
    return std::nullopt;
}

// The first filled image of the object or below it.
std::optional<float> FillOf(GameObject& target) {
    for (auto* image : target.GetComponentsInChildren<ui::Image>())
        if (image->type() == ui::Image::Type::Filled) return image->fillAmount();
    return std::nullopt;
}

// What the frame on screen falls short of, one finding a line; empty when it is readable.
std::string ReadabilityProblems() {
    ui::ReadabilityAudit audit(render::RenderService::Text(), render::RenderService::Sprites());
    std::string problems;
    for (const auto& finding : audit.Run())
        problems += "\n  " + finding.object + ": " + finding.problem;
    return problems;
}

// The centre of every control that takes clicks and lies on the screen (covered or not).
std::vector<std::pair<float, float>> ControlPoints() {
    std::vector<std::pair<float, float>> points;
    const Camera* camera = Camera::main();
    SceneManager::ForEachComponent(false, [&](Component& component) {
        // Looks for the click interface on any kind of component, so controls that are not
        // Selectable are found too.
        if (!component.enabled() || !dynamic_cast<ui::IPointerClickHandler*>(&component)) return true;
        // Only a Selectable can be ruled out as not interactable; other click handlers pass this
        // test.
        if (const auto* selectable = dynamic_cast<const ui::Selectable*>(&component);
            selectable && !selectable->IsInteractable())
            return true;
        const GameObject& object = component.gameObject();
        float x = 0, y = 0;
        // Objects under a canvas have a screen rectangle, whose centre is used: x 100 and width 40
        // give 120. Others are projected through the main camera, and are left out when there is
        // none.
        if (const auto* rect = object.GetComponent<RectTransform>();
            rect && object.GetComponentInParent<ui::Canvas>()) {
            const render::RectF r = rect->screenRect();
            x = r.x + r.w / 2, y = r.y + r.h / 2;
        } else if (const auto* transform = object.GetComponent<Transform>(); transform && camera) {
            const auto point = camera->WorldToScreenPoint(transform->position()).xy();
            x = point.x, y = point.y;
        } else
            return true;
        // The far edges are outside, as pixels count from 0. A control whose centre is off the
        // screen is left out even if part of it shows.
        if (x >= 0 && y >= 0 && x < render::kScreenWidth && y < render::kScreenHeight)
            points.emplace_back(x, y);
        return true;
    });
    return points;
}

} // namespace

// Hooks not set here stay empty unless the caller fills them; the driver tests for that before it
// calls one.
AutomationHooks UiAutomationHooks::Make(FrameComposer& composer, bool checkReadable) {
    AutomationHooks hooks;
    hooks.tapObject = Tap;
    hooks.tapAt = TapAt;
    hooks.pointerDown = ui::EventSystem::PointerDown;
    hooks.pointerMove = ui::EventSystem::PointerMove;
    hooks.pointerUp = ui::EventSystem::PointerUp;
    hooks.typeInto = TypeInto;
    hooks.controlPoints = ControlPoints;
    hooks.fillOf = FillOf;
    hooks.textOf = TextOf;
    hooks.dump = [] { return ui::UiDump::ScenesToJson().dump(2); };
    // The composer is captured by reference and must outlive the hooks.
    hooks.screenshot = [&composer, checkReadable](const std::string& file) {
        // The picture is written before the readability check, so a frame that fails the check
        // still leaves its file to look at.
        if (!render::Screenshot::Save(composer.Compose(), file)) return "could not write screenshot " + file;
        if (!checkReadable) return std::string{};
        std::string problems = ReadabilityProblems();
        return problems.empty() ? std::string{} : file + " is hard to read or tap:" + problems;
    };
    // Delivery gives no result to pass on, so the command succeeds once the link is handed over;
    // what the app made of it is for later expect lines to check.
    hooks.deeplink = [](const std::string& url) {
        platform::NativeBridge::DeliverDeepLink(url);
        return std::string{};
    };
    return hooks;
}

} // namespace engine::automation
