#pragma once

#include "engine/i18n/LocalizedString.h"

#include <string>

// What one dialog scene shows by design: its own title and message, whether it offers the
// do-not-show-again switch, and its buttons' words where "Close" and "Confirm" would not say what they do.
struct DialogSceneDesign {
    std::string name;
    bool dontShowToggle = false;
    engine::LocalizedString title;
    engine::LocalizedString message;
    engine::LocalizedString closeLabel;   // empty: "Close"
    engine::LocalizedString confirmLabel; // empty: "Confirm"
};
