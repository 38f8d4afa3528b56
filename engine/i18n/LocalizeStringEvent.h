#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/i18n/LocalizedString.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

namespace ui {
class Text;
}

// Shows one localized entry: renders its StringReference with the smart arguments SmartValue ..
// SmartValue3 ("{0}" .. "{3}"), writes the text into its target Text and hands it to onUpdateString. It renders when it becomes enabled,
// when the locale changes while it is enabled, and when its reference or an argument is set while it is
// enabled; RefreshString renders at any time. An empty reference renders nothing, so the designed text
// stays.
class LocalizeStringEvent : public ComponentT<LocalizeStringEvent> {
public:
    static constexpr int kArgumentCount = 4;

    [[nodiscard]] const LocalizedString& StringReference() const { return reference_; }
    void SetStringReference(LocalizedString reference);
    void SetTable(std::string table);
    void SetEntry(std::string entry);
    void SetTableAndEntry(std::string table, std::string entry);

    [[nodiscard]] const std::string& SmartValue() const { return arguments_[0]; }
    [[nodiscard]] const std::string& SmartValue1() const { return arguments_[1]; }
    [[nodiscard]] const std::string& SmartValue2() const { return arguments_[2]; }
    [[nodiscard]] const std::string& SmartValue3() const { return arguments_[3]; }
    void SetSmartValue(std::string value) { SetArgument(0, std::move(value)); }
    void SetSmartValue1(std::string value) { SetArgument(1, std::move(value)); }
    void SetSmartValue2(std::string value) { SetArgument(2, std::move(value)); }
    void SetSmartValue3(std::string value) { SetArgument(3, std::move(value)); }
    // Index 0..3; others are logged and ignored.
    void SetArgument(int index, std::string value);
    // The arguments up to the last one ever set ("" for those before it left unset).
    [[nodiscard]] std::vector<std::string> Arguments() const;
    void ClearArguments();

    void RefreshString();
    // The text of the last rendering ("" before the first).
    [[nodiscard]] const std::string& currentText() const { return text_; }

    // The Text it writes into (null: none). A copy made by Instantiate writes into the copied Text;
    // prefer this to a binding of onUpdateString, whose captured pointers a copy keeps.
    [[nodiscard]] ui::Text* targetText() const { return target_; }
    void SetTargetText(ui::Text* text);

    // Raised with every rendered text.
    DesignEvent<std::string> onUpdateString;

    void OnEnable() override;

private:
    void RefreshIfEnabled();

    LocalizedString reference_;
    std::array<std::string, kArgumentCount> arguments_;
    int argumentCount_ = 0;
    std::string text_;
    Ref<ui::Text> target_;
};

} // namespace engine
