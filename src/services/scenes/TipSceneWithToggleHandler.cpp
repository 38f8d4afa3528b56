/*
 * Adds a switch to the base dialog that stores or deletes a mark under its own scene's name, the
 * mark that ShowTip looks for before opening.
 */
#include "services/scenes/TipSceneWithToggleHandler.h"

#include "core/SystemUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/Scene.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Toggle.h"

void TipSceneWithToggleHandler::OnEnable() {
    // Without the base call the two buttons would have no listeners.
    TipSceneHandler::OnEnable();
    if (toggleDontShowNextTime)
        toggleDontShowNextTime->onValueChanged.Subscribe(
            *this, [this](bool isOn) { OnToggleDontShowNextTimeChanged(isOn); });
}

void TipSceneWithToggleHandler::OnToggleDontShowNextTimeChanged(bool isOn) {
    const auto* scene = gameObject().scene();
    if (!scene) return;
    const auto key = SystemUtility::PlayerPrefsKeys::DontShowTipFor(scene->name());
    // ShowTip asks whether the key exists and ignores its value, so switching off has to delete
    // the key; storing another value would still block the dialog.
    if (isOn)
        engine::StoredPreferences::SetString(key, SystemUtility::PlayerPrefsKeys::KEY_DONT_SHOW_TIP);
    else
        engine::StoredPreferences::DeleteKey(key);
}
