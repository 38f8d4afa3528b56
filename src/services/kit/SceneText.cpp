#include "services/kit/SceneText.h"

#include "core/SmartString.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ui = engine::ui;

namespace Kit {

engine::LocalizedString SceneText::Entry(std::string entry) const {
    return {table_, std::move(entry)};
}

engine::LocalizeStringEvent& SceneText::Localize(ui::Text& text, std::string entry) const {
    return Bind(text, Entry(std::move(entry)));
}

engine::LocalizeStringEvent& SceneText::LocalizeLabel(ui::Button& button, std::string entry) const {
    return BindLabel(button, Entry(std::move(entry)));
}

ui::Text& SceneText::MakeText(ui::UiParent parent, std::string name, std::string entry, ui::Box box) const {
    // The shorter overloads just fill in defaults and end in the one that takes size and
    // alignment, so a change to how texts are built belongs there.
    return MakeText(parent, std::move(name), std::move(entry), box, size_, alignment_);
}

ui::Text& SceneText::MakeText(ui::UiParent parent, std::string name, std::string entry, ui::Box box,
                              float size) const {
    return MakeText(parent, std::move(name), std::move(entry), box, size, alignment_);
}

ui::Text& SceneText::MakeText(ui::UiParent parent, std::string name, std::string entry, ui::Box box,
                              float size, ui::TextAnchor alignment) const {
    auto& text = ui::MakeText(parent, std::move(name), "", box, size, alignment);
    Localize(text, std::move(entry));
    return text;
}

ui::Button& SceneText::MakeButton(ui::UiParent parent, std::string name, std::string entry,
                                  ui::Box box) const {
    auto& button = ui::MakeButton(parent, std::move(name), "", box);
    LocalizeLabel(button, std::move(entry));
    return button;
}

SmartString& SceneText::MakeSmartText(ui::UiParent parent, std::string name, std::string entry, ui::Box box,
                                      int placeholders) const {
    return MakeSmartText(parent, std::move(name), std::move(entry), box, size_, alignment_, placeholders);
}

SmartString& SceneText::MakeSmartText(ui::UiParent parent, std::string name, std::string entry, ui::Box box,
                                      float size, ui::TextAnchor alignment, int placeholders) const {
    auto& text = ui::MakeText(parent, std::move(name), "", box, size, alignment);
    return MakeSmart(Localize(text, std::move(entry)), placeholders);
}

engine::LocalizeStringEvent& SceneText::Bind(ui::Text& text, engine::LocalizedString entry) {
    // Adds a new component per call. To change the entry of a text that is already bound, set the
    // string reference on the returned component instead of binding again, or two components would
    // drive one text.
    auto& localized = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    // The target is set first, so the component knows which text to write to by the time it gets
    // its entry.
    localized.SetTargetText(&text);
    localized.SetStringReference(std::move(entry));
    return localized;
}

engine::LocalizeStringEvent& SceneText::BindLabel(ui::Button& button, engine::LocalizedString entry) {
    return Bind(LabelOf(button), std::move(entry));
}

ui::Text& SceneText::LabelOf(ui::Button& button) {
    // Dereferenced unchecked: the button must have a text on its object or below it.
    return *button.gameObject().GetComponentInChildren<ui::Text>(true);
}

ui::Text& SceneText::LabelOf(ui::Toggle& toggle) {
    return *toggle.gameObject().GetComponentInChildren<ui::Text>(true);
}

SmartString& SceneText::MakeSmart(engine::LocalizeStringEvent& localized, int placeholders) {
    // With 2 placeholders, arguments 0 and 1 become "-"; with 0 the loop sets nothing and the
    // caller must supply whatever the entry refers to.
    for (int i = 0; i < placeholders; ++i)
        localized.SetArgument(i, "-");
    auto& smart = localized.gameObject().AddComponent<SmartString>();
    // Both components sit on the same game object, so this pointer lasts as long as that object
    // keeps them.
    smart.localizeStringEvent = &localized;
    return smart;
}

} // namespace Kit
