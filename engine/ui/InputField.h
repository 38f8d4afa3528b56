#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine::ui {

class Text;

// An editable line of text. A tap focuses it; typed text goes to the focused field; the edit ends when
// the field loses focus (onEndEdit). onValueChanged is raised on every real change of the text.
class InputField : public ComponentT<InputField, Selectable>, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

    InputField() = default;
    InputField(const InputField& other);
    InputField& operator=(const InputField&) = delete;
    ~InputField() override;

    DesignEvent<std::string> onValueChanged;
    DesignEvent<std::string> onEndEdit;

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // The text element that shows the text, and the graphic shown while the text is empty.
    [[nodiscard]] Text* textComponent() const { return textComponent_; }
    void SetTextComponent(Text* text);
    [[nodiscard]] Graphic* placeholder() const { return placeholder_; }
    void SetPlaceholder(Graphic* placeholder);
    // Characters (code points) at most; 0 for no limit.
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    [[nodiscard]] ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);

    [[nodiscard]] bool isFocused() const { return *focused_; }
    void ActivateInputField();
    // Ends the edit of a focused field: onEndEdit with the text.
    void DeactivateInputField();
    // As keys would type: appended, filtered by the content type, within the character limit.
    void InsertText(std::string_view typed);
    void DeleteBackward();
    // What the automation's typing does: focus, replace the whole text, end the edit.
    void Type(std::string_view text);

    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void UpdateLabel();
    [[nodiscard]] bool Accepts(char32_t character, const std::string& before) const;

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    NotCopied<bool> focused_;
};

} // namespace engine::ui
