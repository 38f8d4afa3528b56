#pragma once

#include <string>

namespace engine {
class Component;
class GameObject;
} // namespace engine

namespace calibration {

// A tap through the event system, as a finger would give it; false when nothing took it.
bool TapObject(engine::GameObject& target);
bool TapObject(engine::Component& target);
// The object at PATH ("Scene:/A/B" or a name).
bool TapPath(const std::string& path);

} // namespace calibration
