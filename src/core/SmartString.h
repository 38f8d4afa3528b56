#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class LocalizeStringEvent;
}

// Up to four arguments of the localized text on the same object; setting one renders the text again.
class SmartString : public engine::ComponentT<SmartString> {
public:
    std::string SmartValue;
    std::string SmartValue1;
    std::string SmartValue2;
    std::string SmartValue3;
    engine::Ref<engine::LocalizeStringEvent> localizeStringEvent;

    void Awake() override;

    void SetSmartValueAndRefresh(const std::string& value);
    void SetSmartValue1AndRefresh(const std::string& value);
    void SetSmartValue2AndRefresh(const std::string& value);
    void SetSmartValue3AndRefresh(const std::string& value);

private:
    void StoreAndRefresh(std::string& field, int index, const std::string& value);
};
