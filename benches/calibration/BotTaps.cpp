/*
 * Sends bot taps through the event system; the component and path overloads both end in the
 * GameObject one, whose result is whether something was pressed.
 */
#include "calibration/BotTaps.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"

namespace calibration {

bool TapObject(engine::GameObject& target) {
    return engine::ui::EventSystem::Tap(target).pressed;
}

bool TapObject(engine::Component& target) {
    return TapObject(target.gameObject());
}

bool TapPath(const std::string& path) {
    auto* target = engine::SceneManager::Find(path);
    // A path that finds no object counts as a tap nothing took.
    return target && TapObject(*target);
}

} // namespace calibration
