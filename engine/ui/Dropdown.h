#pragma once

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/NotCopied.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Text;

// A choice among options; value is the chosen index, -1 for none. Every set clamps to [-1, count - 1]
// (with no options a set changes nothing) and onValueChanged is raised only on a real change. Changing
// the options keeps the value; RefreshShownValue shows the chosen option's text in captionText. A tap
// opens a list over the canvas; choosing an item sets the value, tapping beside the list closes it.
class Dropdown : public ComponentT<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    Dropdown& operator=(const Dropdown&) = delete;

    DesignEvent<int> onValueChanged;

    [[nodiscard]] const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    [[nodiscard]] int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();

    [[nodiscard]] Text* captionText() const { return captionText_; }
    void SetCaptionText(Text* text);
    // Height of one item of the open list (0: the dropdown's own height) and how many show at once.
    [[nodiscard]] float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }
    [[nodiscard]] int visibleItems() const { return visibleItems_; }
    void SetVisibleItems(int count) { visibleItems_ = count; }

    [[nodiscard]] bool isExpanded() const { return *list_ != nullptr; }
    // The open list's object (under the root canvas), or null.
    [[nodiscard]] GameObject* list() const { return *list_; }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void Choose(int index);

    std::vector<OptionData> options_;
    int value_ = -1;
    Ref<Text> captionText_;
    float itemHeight_ = 0;
    int visibleItems_ = 6;
    NotCopied<GameObject*> list_;
};

} // namespace engine::ui
