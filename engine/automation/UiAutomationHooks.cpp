#include "engine/automation/UiAutomationHooks.h"

#include "engine/core/GameObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ReadabilityAudit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

namespace engine::automation {
namespace {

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

std::string TypeInto(GameObject& target, const std::string& text) {
    auto* field = target.GetComponentInChildren<ui::InputField>();
    if (!field) return "no input field at '" + target.path() + "'";
    field->SetText(text);
    return {};
}

// An input field shows its text; otherwise the object's own text, else the first text below it.
std::optional<std::string> TextOf(GameObject& target) {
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

} // namespace

AutomationHooks UiAutomationHooks::Make(FrameComposer& composer, bool checkReadable) {
    AutomationHooks hooks;
    hooks.tapObject = Tap;
    hooks.tapAt = TapAt;
    hooks.pointerDown = ui::EventSystem::PointerDown;
    hooks.pointerMove = ui::EventSystem::PointerMove;
    hooks.pointerUp = ui::EventSystem::PointerUp;
    hooks.typeInto = TypeInto;
    hooks.fillOf = FillOf;
    hooks.textOf = TextOf;
    hooks.dump = [] { return ui::UiDump::ScenesToJson().dump(2); };
    hooks.screenshot = [&composer, checkReadable](const std::string& file) {
        if (!render::Screenshot::Save(composer.Compose(), file)) return "could not write screenshot " + file;
        if (!checkReadable) return std::string{};
        std::string problems = ReadabilityProblems();
        return problems.empty() ? std::string{} : file + " is hard to read or tap:" + problems;
    };
    hooks.deeplink = [](const std::string& url) {
        platform::NativeBridge::DeliverDeepLink(url);
        return std::string{};
    };
    return hooks;
}

} // namespace engine::automation
