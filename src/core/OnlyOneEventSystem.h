#pragma once

#include "core/DontDestroyOnLoadController.h"

// Keeps one input keeper alive across scene loads. The engine's event system is a single service
// already, so there is no per-scene input component for it to take or switch.
class OnlyOneEventSystem : public DontDestroyOnLoadController<OnlyOneEventSystem> {};
