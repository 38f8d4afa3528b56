#pragma once

#include "core/DontDestroyOnLoadController.h"

// Keeps its object, and whatever the scene designer put under it, alive across scene loads.
class DontDestroyManager : public DontDestroyOnLoadController<DontDestroyManager> {};
