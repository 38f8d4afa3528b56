/*
 * Holds the edited text and keeps its label, placeholder and listeners in step. Every text change
 * ends in Set, which updates the label before raising onValueChanged. Focus is shared with
 * EventSystem: activating registers the field there, and deactivating unregisters it and then
 * raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/ReferenceMap.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

// focused_ is left out on purpose, so copying a field during an edit does not copy its focus.
InputField::InputField(const InputField& other)
    : ComponentT<InputField, Selectable>(other), onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit), text_(other.text_), textComponent_(other.textComponent_),
      placeholder_(other.placeholder_), characterLimit_(other.characterLimit_),
      contentType_(other.contentType_) {}

InputField::~InputField() {
    // EventSystem must not keep a pointer to a destroyed field. No onEndEdit is raised here.
    EventSystem::ForgetFocus(*this);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::Set(std::string text, bool notify) {
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (textComponent_) {
        // One asterisk per code point, not per byte, so a two-byte letter shows as one.
        if (contentType_ == ContentType::Password)
            textComponent_->SetText(std::string(Utf8::Length(text_), '*'));
        else
            textComponent_->SetText(text_);
    }
    if (placeholder_ && placeholder_->enabled() != text_.empty()) placeholder_->SetEnabled(text_.empty());
}

bool InputField::Accepts(char32_t c, const std::string& before) const {
    // Control characters, line breaks and delete among them, are refused for every content type.
    if (c < 0x20 || c == 0x7F) return false;
    switch (contentType_) {
    case ContentType::IntegerNumber:
        return (c >= '0' && c <= '9') || (c == '-' && before.empty());
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && before.empty()) ||
               (c == '.' && before.find('.') == std::string::npos);
    default:
        return true;
    }
}

void InputField::InsertText(std::string_view typed) {
    std::string next = text_;
    std::size_t length = Utf8::Length(next);
    for (std::string_view character : Utf8::Split(typed)) {
        // Reaching the limit ends the loop, while a refused character is skipped and does not
        // count towards it.
        if (characterLimit_ > 0 && length >= static_cast<std::size_t>(characterLimit_)) break;
        // Checked against the text built so far, so typing "1.2.3" into an empty decimal field
        // yields "1.23".
        if (!Accepts(Utf8::Decode(character), next)) continue;
        next += character;
        ++length;
    }
    // Set once after the loop, so a whole batch raises at most one onValueChanged.
    SetText(std::move(next));
}

void InputField::DeleteBackward() {
    const auto characters = Utf8::Split(text_);
    if (characters.empty()) return;
    // Removes all the bytes of the last character, which keeps the UTF-8 valid.
    SetText(text_.substr(0, text_.size() - characters.back().size()));
}

void InputField::ActivateInputField() {
    if (*focused_) return;
    *focused_ = true;
    EventSystem::Focus(*this);
}

void InputField::DeactivateInputField() {
    // This guard, with the flag cleared before the calls below, stops a listener that deactivates
    // the field again from raising onEndEdit twice.
    if (!*focused_) return;
    *focused_ = false;
    EventSystem::ForgetFocus(*this);
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view text) {
    ActivateInputField();
    // Replaces the text directly, so neither the content type filter nor the character limit
    // applies.
    SetText(std::string(text));
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsActive() && IsInteractable()) ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

} // namespace engine::ui
