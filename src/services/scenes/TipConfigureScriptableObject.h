#pragma once

#include "core/SceneReference.h"

#include "engine/core/OwnedCallback.h"
#include "engine/i18n/LocalizedString.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Component;
}

// A message dialog: the scene it opens, its default title and message, and the actions of its two
// buttons. Callers set the actions before ShowTip; the dialog copies them when it opens.
class TipConfigureScriptableObject {
public:
    std::string name;
    engine::LocalizedString localizedStringTitle;
    engine::LocalizedString localizedStringMessage;
    SceneReference sceneReference;
    engine::OwnedCallback<> OnButtonCloseClickedEvent;
    engine::OwnedCallback<> OnButtonConfirmClickedEvent;

    // Opens the dialog scene additively and fills it; ends once it is open. A dialog marked
    // do-not-show-again never opens and runs no action. Empty texts leave the asset's, else the scene's own.
    engine::Routine ShowTip(std::string title, std::string message, bool hiddenCloseButton);
    // A notice: the asset's own texts, one button, no actions; shown on owner, and not again while it is
    // open.
    void ShowNotice(engine::Component& owner);
    // Open, or on its way to open.
    [[nodiscard]] bool IsShowing() const;

private:
    int opening_ = 0;
};
