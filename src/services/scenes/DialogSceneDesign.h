#pragma once

#include "engine/i18n/LocalizedString.h"

#include <string>

// What one dialog scene shows by design: its own title and message, and whether it offers the
// do-not-show-again switch.
struct DialogSceneDesign {
    std::string name;
    bool dontShowToggle = false;
    engine::LocalizedString title;
    engine::LocalizedString message;
};
