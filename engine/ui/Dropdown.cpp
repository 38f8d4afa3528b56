/*
 * Keeps a chosen index in step with a caption and builds the open list from scratch each time it
 * is shown. A tap goes to Show, which places a temporary object tree under the root canvas; its
 * buttons call back into Choose or Hide, and Hide destroys the tree. The pointer to that tree
 * doubles as the expanded flag. Value changes, from an item or from code, go through Set, which
 * updates the caption before it notifies.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TapFeedback.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Above every other canvas of its scene.
constexpr int kListSortingOrder = 30000;

RectTransform& AddRect(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    // With a zero size delta, a rectangle whose anchors are stretched fills its parent until the
    // caller sizes it.
    rect.SetSizeDelta({0, 0});
    return rect;
}

// The dropdown's rectangle in the space of the canvas rectangle `space`.
Rect RectInSpace(const RectTransform& rect, const RectTransform& space) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    const Matrix2D toSpace = space.worldToLocalMatrix();
    // Two opposite corners are enough here; min and abs keep the size positive even if the mapping
    // flips an axis.
    const Vector2 lo = toSpace.MultiplyPoint(corners[0].xy()), hi = toSpace.MultiplyPoint(corners[2].xy());
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
}
} // namespace

// The open list is left out of the copy, because its buttons are bound to the original dropdown.
Dropdown::Dropdown(const Dropdown& other)
    : ComponentT<Dropdown, Selectable>(other), onValueChanged(other.onValueChanged), options_(other.options_),
      value_(other.value_), captionText_(other.captionText_), itemHeight_(other.itemHeight_),
      visibleItems_(other.visibleItems_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back({text, {}});
}

void Dropdown::ClearOptions() {
    options_.clear();
}

void Dropdown::Set(int value, bool notify) {
    if (options_.empty()) return;
    // With three options, 7 becomes 2 and -5 becomes -1. The empty case has to return first, or
    // any value would be clamped to -1.
    value = std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText_) return;
    // Changing the options keeps the value, so it may lie past the end of a shorter list; the
    // caption is then empty.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    captionText_->SetText(chosen ? options_[static_cast<std::size_t>(value_)].text : std::string());
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::Choose(int index) {
    // Closing first means that a handler of onValueChanged already finds the dropdown collapsed
    // and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::Show() {
    if (isExpanded() || options_.empty() || !IsActive() || !IsInteractable()) return;
    auto* canvas = gameObject().GetComponentInParent<Canvas>();
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!canvas || !own) return;
    Canvas* root = canvas->rootCanvas();
    auto* space = root->gameObject().GetComponent<RectTransform>();
    if (!space) return;

    // Hung under the root canvas and stretched over it, so positions measured in the root's
    // rectangle also hold inside the list.
    GameObject& list = GameObject::Create("Dropdown List", &root->gameObject());
    *list_ = &list;
    AddRect(list, {0, 0}, {1, 1}, {0.5f, 0.5f});
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(kListSortingOrder);

    // Tapping beside the list closes it.
    GameObject& blocker = GameObject::Create("Blocker", &list);
    AddRect(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f});
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0.2f});
    blocker.AddComponent<Button>().onClick.Bind([this] { Hide(); });

    const Rect at = RectInSpace(*own, *space);
    const Rect canvasRect = space->rect();
    // Without a set height, a dropdown 40 high gets items of 64, and one 90 high gets items of 90.
    const float itemH = itemHeight_ > 0 ? itemHeight_ : std::max(at.height, 64.0f);
    // Three options with six visible items give a list three items high. The clamp needs at least
    // one option, which the check at the top ensures.
    const int shown = std::clamp(visibleItems_, 1, static_cast<int>(options_.size()));
    const float listH = itemH * static_cast<float>(shown);
    // Below the dropdown when it fits, else above it.
    const bool below = at.yMin() - listH >= canvasRect.yMin();
    const float top = below ? at.yMin() : at.yMax() + listH;

    GameObject& panel = GameObject::Create("Panel", &list);
    auto& panelRect = AddRect(panel, {0, 0}, {0, 0}, {0, 1});
    panelRect.SetSizeDelta({at.width, listH});
    // The anchor is the canvas's lower-left corner and the pivot the panel's top-left one, so the
    // canvas minimum is subtracted from both coordinates.
    panelRect.SetAnchoredPosition({at.xMin() - canvasRect.xMin(), top - canvasRect.yMin()});
    panel.AddComponent<Image>().SetColor({1, 1, 1, 1});
    panel.AddComponent<RectMask2D>();
    auto& scroll = panel.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);

    GameObject& content = GameObject::Create("Content", &panel);
    // Fixed to the panel's top edge, so a larger y moves the content up and brings later items
    // into view.
    auto& contentRect = AddRect(content, {0, 1}, {1, 1}, {0.5f, 1});
    contentRect.SetSizeDelta({0, itemH * static_cast<float>(options_.size())});
    scroll.SetContent(&contentRect);

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item = GameObject::Create("Item " + std::to_string(i), &content);
        auto& itemRect = AddRect(item, {0, 1}, {1, 1}, {0.5f, 1});
        itemRect.SetSizeDelta({0, itemH});
        itemRect.SetAnchoredPosition({0, -itemH * static_cast<float>(i)});
        const bool chosen = static_cast<int>(i) == value_;
        auto& background = item.AddComponent<Image>();
        background.SetColor(chosen ? Color{0.80f, 0.88f, 1, 1} : Color{1, 1, 1, 1});
        auto& button = item.AddComponent<Button>();
        button.SetTargetGraphic(&background);
        button.onClick.Bind([this, i] { Choose(static_cast<int>(i)); });

        GameObject& label = GameObject::Create("Item Label", &item);
        auto& labelRect = AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f});
        labelRect.SetOffsetMin({24, 0});
        labelRect.SetOffsetMax({-24, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText(options_[i].text);
        // The label covers the item's background and must not catch the tap meant for the item's
        // button.
        text.SetRaycastTarget(false);
        text.SetAlignment(TextAnchor::MiddleLeft);
        text.SetFontSize(captionText_ ? captionText_->fontSize() : 48);
    }
    // Show the chosen item.
    if (value_ >= shown) {
        const float hidden = itemH * static_cast<float>(options_.size() - static_cast<std::size_t>(shown));
        // Puts the chosen item at the top, but scrolls no further than the end: with 10 items of
        // 64 and 6 shown, item 8 would need 512 and gets 256.
        contentRect.SetAnchoredPosition({0, std::min(hidden, itemH * static_cast<float>(value_))});
    }
}

void Dropdown::Hide() {
    GameObject* list = *list_;
    if (!list) return;
    *list_ = nullptr;
    // The list may already have been destroyed from elsewhere, for example with its canvas.
    if (!list->isDestroyed()) Destroy(*list);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    const bool wasShown = isExpanded();
    Show();
    // Show can refuse, and a tap on an open dropdown changes nothing, so feedback is given only
    // when this tap opened the list.
    if (!wasShown && isExpanded()) TapFeedback::controlChanged.Raise(gameObject());
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is not a child of the dropdown, so it would stay on screen with buttons that still
    // call this object.
    Hide();
}

} // namespace engine::ui
