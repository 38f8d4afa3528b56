#pragma once

#include "engine/i18n/LocalizedString.h"
#include "engine/ui/UiBuilder.h"

#include <string>

class SmartString;

namespace engine {
class LocalizeStringEvent;
}

namespace Kit {

// Texts and buttons of a scene that follow an entry of one string table, so they change with the
// language. A table can carry the size and alignment its scene's labels share.
class SceneText {
public:
    constexpr explicit SceneText(const char* table, float size = engine::ui::UiTheme::kBodyTextSize,
                                 engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter)
        : table_(table), size_(size), alignment_(alignment) {}

    [[nodiscard]] constexpr const char* table() const { return table_; }
    [[nodiscard]] engine::LocalizedString Entry(std::string entry) const;

    engine::LocalizeStringEvent& Localize(engine::ui::Text& text, std::string entry) const;
    engine::LocalizeStringEvent& LocalizeLabel(engine::ui::Button& button, std::string entry) const;
    engine::ui::Text& MakeText(engine::ui::UiParent parent, std::string name, std::string entry,
                               engine::ui::Box box) const;
    engine::ui::Text& MakeText(engine::ui::UiParent parent, std::string name, std::string entry,
                               engine::ui::Box box, float size) const;
    engine::ui::Text& MakeText(engine::ui::UiParent parent, std::string name, std::string entry,
                               engine::ui::Box box, float size, engine::ui::TextAnchor alignment) const;
    engine::ui::Button& MakeButton(engine::ui::UiParent parent, std::string name, std::string entry,
                                   engine::ui::Box box) const;
    // A text whose "{0}" .. "{3}" are set at run time; the first `placeholders` of them show "-" until then.
    SmartString& MakeSmartText(engine::ui::UiParent parent, std::string name, std::string entry,
                               engine::ui::Box box, int placeholders = 0) const;
    SmartString& MakeSmartText(engine::ui::UiParent parent, std::string name, std::string entry,
                               engine::ui::Box box, float size, engine::ui::TextAnchor alignment,
                               int placeholders = 0) const;

    // The text shows the entry once it renders; until then, or for good with an empty entry, the text the
    // builder wrote stays (a handler may choose the entry later).
    static engine::LocalizeStringEvent& Bind(engine::ui::Text& text, engine::LocalizedString entry = {});
    static engine::LocalizeStringEvent& BindLabel(engine::ui::Button& button, engine::LocalizedString entry);
    static engine::ui::Text& LabelOf(engine::ui::Button& button);
    static engine::ui::Text& LabelOf(engine::ui::Toggle& toggle);
    // Set at build time: a copy of a template is filled before its Awake runs.
    static SmartString& MakeSmart(engine::LocalizeStringEvent& localized, int placeholders = 0);

private:
    const char* table_;
    float size_;
    engine::ui::TextAnchor alignment_;
};

// The table of the words every screen shares ("Cancel", "Close", ...).
inline constexpr SceneText kCommonText{"Common"};

} // namespace Kit
