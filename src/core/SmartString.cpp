/*
 * Keeps each argument in its own string and passes it on under a fixed index to the text component
 * found in Awake, then has that component refresh.
 */
#include "core/SmartString.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/i18n/LocalizeStringEvent.h"

void SmartString::Awake() {
    localizeStringEvent = GetComponent<engine::LocalizeStringEvent>();
}

void SmartString::SetSmartValueAndRefresh(const std::string& value) {
    StoreAndRefresh(SmartValue, 0, value);
}
void SmartString::SetSmartValue1AndRefresh(const std::string& value) {
    StoreAndRefresh(SmartValue1, 1, value);
}
void SmartString::SetSmartValue2AndRefresh(const std::string& value) {
    StoreAndRefresh(SmartValue2, 2, value);
}
void SmartString::SetSmartValue3AndRefresh(const std::string& value) {
    StoreAndRefresh(SmartValue3, 3, value);
}

void SmartString::StoreAndRefresh(std::string& field, int index, const std::string& value) {
    field = value;
    // Without a component, as before Awake has run, the value is only stored and nothing is
    // refreshed.
    if (!localizeStringEvent) return;
    localizeStringEvent->SetArgument(index, value);
    localizeStringEvent->RefreshString();
}
