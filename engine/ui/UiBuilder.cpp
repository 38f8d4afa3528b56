/*
 * Assembles ready-wired UI widgets, cameras and sprites as trees of game objects. The UI builders
 * nest: MakeObject creates the child, MakeRect adds a RectTransform and positions it through
 * Place, and the widget builders then add graphics, behaviour components and inner children. Taps
 * are steered by raycast targets, so decorative children switch theirs off and the object that
 * carries the control has an Image to receive them. Builders return references to components
 * attached to the created objects, and those references can be passed on as parents for further
 * calls. The order of steps matters where a later setter relies on an earlier one, or where a
 * sibling has to come first.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageScrollView.h"
#include "engine/ui/Pagination.h"
#include "engine/ui/PointerClickTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SlideMenu.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VerticalSnapScroller.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Anchor as a fraction of the parent, with y pointing up: Top is y = 1 and Bottom is y = 0, the
// opposite of Box, whose y points down.
Vector2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopLeft:
        return {0, 1};
    case Anchor::Top:
        return {0.5f, 1};
    case Anchor::TopRight:
        return {1, 1};
    case Anchor::Left:
        return {0, 0.5f};
    case Anchor::Center:
        return {0.5f, 0.5f};
    case Anchor::Right:
        return {1, 0.5f};
    case Anchor::BottomLeft:
        return {0, 0};
    case Anchor::Bottom:
        return {0.5f, 0};
    case Anchor::BottomRight:
        return {1, 0};
    // Stretch has no single point, so it shares the centre fallback below. Place handles Stretch
    // before it calls this function.
    case Anchor::Stretch:
        break;
    }
    return {0.5f, 0.5f};
}

GameObject& MakeObject(UiParent parent, std::string name) {
    return GameObject::Create(std::move(name), &parent.object());
}

// Adds a text child that fills its owner apart from the insets, so the label follows later changes
// of the owner's size. The widget builders use it for their captions, while MakeText makes
// free-standing labels from a Box.
Text& AddLabel(GameObject& owner, std::string name, std::string text, float fontSize, Color color,
               Insets insets, TextAnchor alignment = TextAnchor::MiddleCenter) {
    GameObject& object = MakeObject(owner, std::move(name));
    Stretch(object.AddComponent<RectTransform>(), insets);
    auto& label = object.AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // The label covers most of its owner, so it must let taps through to the owner's own Image.
    label.SetRaycastTarget(false);
    return label;
}

// The raycast target is left as it is after creation, so callers that want a purely decorative
// image switch it off themselves.
Image& AddStretchedImage(GameObject& owner, std::string name, Color color, Insets insets = {}) {
    GameObject& object = MakeObject(owner, std::move(name));
    Stretch(object.AddComponent<RectTransform>(), insets);
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

RectTransform& MakeContent(GameObject& owner) {
    GameObject& content = MakeObject(owner, "Content");
    auto& rect = content.AddComponent<RectTransform>();
    // Pinned to the parent's top edge at full width. With the pivot on that edge too, added height
    // extends downward and the first row stays at the top.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // Horizontally the anchors are apart, so a zero delta means the full parent width. Vertically
    // they coincide, so it means zero height until something sizes the content.
    rect.SetSizeDelta({0, 0});
    return rect;
}
} // namespace

// Keeps a reference to the component's object, not to the component. The object must outlive this
// UiParent, which suits its use as a short-lived argument.
UiParent::UiParent(Component& component) : object_(component.gameObject()) {}

void Place(RectTransform& rect, Box box) {
    Place(rect, Anchor::TopLeft, box);
}

void Place(RectTransform& rect, Anchor anchor, Box box) {
    // Must come before AnchorPoint, which would otherwise turn Stretch into a box-sized element at
    // the centre.
    if (anchor == Anchor::Stretch) return Stretch(rect);
    const Vector2 point = AnchorPoint(anchor);
    // Both anchors on one point make the size delta the actual size, and the same pivot makes the
    // position an offset between matching points. With BottomRight, a box x of -20 and y of -20
    // put the element's corner 20 units in from the parent's right and bottom edges.
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetSizeDelta({box.w, box.h});
    // Box y grows downward and anchored y grows upward, hence the sign change: a box at {724,
    // 1200} becomes the position (724, -1200).
    rect.SetAnchoredPosition({box.x, -box.y});
}

// Fills the parent less the insets. Repeated calls replace the earlier geometry, since anchors,
// pivot, size and position are all reset before the offsets are applied.
void Stretch(RectTransform& rect, Insets insets) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // Offsets are measured from the anchors with y up, so the minimum corner takes left and
    // bottom, and the maximum corner takes right and top negated. Insets of left 24 and right 80
    // in a parent 400 wide leave the span from 24 to 320.
    rect.SetOffsetMin({insets.left, insets.bottom});
    rect.SetOffsetMax({-insets.right, -insets.top});
}

RectTransform& MakeRect(UiParent parent, std::string name, Box box) {
    return MakeRect(parent, std::move(name), Anchor::TopLeft, box);
}

// The default box is all zeros, so a point anchor without a box gives an element of zero size at
// that point. Stretch ignores the box.
RectTransform& MakeRect(UiParent parent, std::string name, Anchor anchor, Box box) {
    auto& rect = MakeObject(parent, std::move(name)).AddComponent<RectTransform>();
    Place(rect, anchor, box);
    return rect;
}

// Creates a root object, so a canvas has no parent. Pass the returned canvas as the parent of the
// elements that belong on it.
Canvas& MakeCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateRoot(std::move(name));
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<CanvasScaler>();
    return canvas;
}

// No box is passed on, so this form suits Stretch. With a point anchor the panel starts at zero
// size and the caller has to size it. Unlike the Box overload, it leaves the corner radius alone.
Image& MakePanel(UiParent parent, std::string name, Anchor anchor, Color color) {
    auto& image = MakeRect(parent, std::move(name), anchor).gameObject().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

Image& MakePanel(UiParent parent, std::string name, Box box, Color color) {
    auto& image = MakeImage(parent, std::move(name), box, color);
    image.SetCornerRadius(UiTheme::kCornerRadius);
    return image;
}

Image& MakeImage(UiParent parent, std::string name, Box box, Color color, std::string sprite) {
    auto& image = MakeRect(parent, std::move(name), box).gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    return image;
}

Text& MakeText(UiParent parent, std::string name, std::string text, Box box, float fontSize,
               TextAnchor alignment) {
    auto& label = MakeRect(parent, std::move(name), box).gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(UiTheme::kText);
    label.SetAlignment(alignment);
    // Labels do not swallow taps meant for what lies under them.
    label.SetRaycastTarget(false);
    return label;
}

// The Image on the button's own object is both the tap surface and the graphic handed to the
// button as its target. The caption is a child named "Text".
Button& MakeButton(UiParent parent, std::string name, std::string label, Box box) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    auto& image = object.AddComponent<Image>();
    image.SetColor(UiTheme::kAccent);
    image.SetCornerRadius(UiTheme::kCornerRadius);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // Insets run left, top, right, bottom, so a 600 by 160 button leaves 568 by 144 for its
    // caption.
    AddLabel(object, "Text", std::move(label), UiTheme::kButtonTextSize, UiTheme::kOnAccent, {16, 8, 16, 8})
        .SetBold(true);
    return button;
}

// Builds a row with a square check box at the left and a label filling the rest. The Toggle sits
// on the row itself, while the visible box and check mark are children wired to it at the end. A
// null group, the default, is passed on unchanged.
Toggle& MakeToggle(UiParent parent, std::string name, std::string label, Box box, ToggleGroup* group) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    // A clear image over the whole row so the label takes taps too.
    object.AddComponent<Image>().SetColor(UiTheme::kClear);
    auto& toggle = object.AddComponent<Toggle>();

    GameObject& boxObject = MakeObject(object, "Background");
    auto& boxRect = boxObject.AddComponent<RectTransform>();
    // Anchored and pivoted at the middle of the left edge, so the box stays vertically centred in
    // rows taller than it is.
    boxRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    boxRect.SetPivot({0, 0.5f});
    // The square follows the row height up to 96 units. A row 120 high gets a 96-unit box and a
    // row 60 high gets a 60-unit one.
    const float side = std::min(box.h, 96.0f);
    boxRect.SetSizeDelta({side, side});
    auto& background = boxObject.AddComponent<Image>();
    background.SetColor(UiTheme::kField);
    background.SetCornerRadius(12);
    background.SetOutline(UiTheme::kBorderWidth, UiTheme::kBorder);
    background.SetRaycastTarget(false);
    // An inset of 14 on each side leaves a 68-unit mark inside a 96-unit box.
    auto& check = AddStretchedImage(boxObject, "Checkmark", UiTheme::kAccent, {14, 14, 14, 14});
    check.SetCornerRadius(8);
    check.SetRaycastTarget(false);

    // The label starts one spacing to the right of the square, so its left inset depends on the
    // side computed above.
    AddLabel(object, "Label", std::move(label), UiTheme::kBodyTextSize, UiTheme::kText,
             {side + UiTheme::kSpacing, 0, 0, 0}, TextAnchor::MiddleLeft);
    // The target graphic is the small box, not the clear row image that takes the taps. The check
    // mark is the graphic that stands for the on state.
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    toggle.SetGroup(group);
    return toggle;
}

// Only the group's own object is made here. Toggles join by passing the returned group to
// MakeToggle, which does not require them to be its children.
ToggleGroup& MakeToggleGroup(UiParent parent, std::string name, Box box, bool allowSwitchOff) {
    auto& group = MakeRect(parent, std::move(name), box).gameObject().AddComponent<ToggleGroup>();
    group.SetAllowSwitchOff(allowSwitchOff);
    return group;
}

// Builds three layers: a thin track, a fill area of the same thickness, and a handle area of full
// height. The fill and handle rectangles are given to the Slider, and the ratios all derive from
// the box height.
Slider& MakeSlider(UiParent parent, std::string name, Box box, float minValue, float maxValue, float value,
                   bool wholeNumbers) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    // Taking 35% off the top and the bottom leaves a track 30% of the height, and the radius of
    // 15% is half of that, which rounds its ends fully. A height of 100 gives an inset of 35, a
    // thickness of 30 and a radius of 15.
    const float trackInset = box.h * 0.35f;
    auto& track = AddStretchedImage(object, "Background", UiTheme::kTrack, {0, trackInset, 0, trackInset});
    track.SetCornerRadius(box.h * 0.15f);
    // The track takes the taps of the whole slider height.
    object.AddComponent<Image>().SetColor(UiTheme::kClear);

    GameObject& fillArea = MakeObject(object, "Fill Area");
    Stretch(fillArea.AddComponent<RectTransform>(), {0, trackInset, 0, trackInset});
    auto& fill = AddStretchedImage(fillArea, "Fill", UiTheme::kAccent);
    fill.SetCornerRadius(box.h * 0.15f);
    fill.SetRaycastTarget(false);

    GameObject& handleArea = MakeObject(object, "Handle Slide Area");
    // The handle is as wide as the slider is high, so the area gives up half of that at each end
    // to keep the handle inside the box. A 600 by 100 slider leaves 500 units of travel.
    Stretch(handleArea.AddComponent<RectTransform>(), {box.h / 2, 0, box.h / 2, 0});
    GameObject& handleObject = MakeObject(handleArea, "Handle");
    auto& handleRect = handleObject.AddComponent<RectTransform>();
    // Full height of its area; the slider moves the anchors along it.
    handleRect.SetAnchors({0, 0}, {0, 1});
    // The width is box.h and the height comes from the stretched anchors, also box.h, so the
    // ellipse is a circle.
    handleRect.SetSizeDelta({box.h, 0});
    auto& handle = handleObject.AddComponent<Image>();
    handle.SetColor(UiTheme::kAccent);
    handle.SetShape(Image::Shape::Ellipse);
    handle.SetRaycastTarget(false);

    auto& slider = object.AddComponent<Slider>();
    slider.SetTargetGraphic(&handle);
    slider.SetFillRect(fill.rectTransform());
    slider.SetHandleRect(&handleRect);
    // Whole-number mode and both limits are set before the value, so the value is applied with the
    // final range already in place.
    slider.SetWholeNumbers(wholeNumbers);
    slider.SetMaxValue(maxValue);
    slider.SetMinValue(minValue);
    slider.SetValueWithoutNotify(value);
    return slider;
}

Dropdown& MakeDropdown(UiParent parent, std::string name, Box box, const std::vector<std::string>& options) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    auto& image = object.AddComponent<Image>();
    image.SetColor(UiTheme::kField);
    image.SetCornerRadius(12);
    image.SetOutline(UiTheme::kBorderWidth, UiTheme::kBorder);
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&image);
    // The caption's right inset equals the box height, which reserves a square for the arrow. In a
    // 400 by 80 box the caption spans 24 to 320 and the arrow 320 to 400.
    auto& caption = AddLabel(object, "Label", {}, UiTheme::kBodyTextSize, UiTheme::kText, {24, 0, box.h, 0},
                             TextAnchor::MiddleLeft);
    AddLabel(object, "Arrow", "▼", UiTheme::kMinTextSize, UiTheme::kAccent, {box.w - box.h, 0, 0, 0});
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions(options);
    // Index 0 exists only once the options are in, so this follows AddOptions. With an empty list
    // no value is set.
    if (!options.empty()) dropdown.SetValueWithoutNotify(0);
    return dropdown;
}

InputField& MakeInputField(UiParent parent, std::string name, Box box, std::string placeholder) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    auto& image = object.AddComponent<Image>();
    image.SetColor(UiTheme::kField);
    image.SetCornerRadius(12);
    image.SetOutline(UiTheme::kBorderWidth, UiTheme::kBorder);
    auto& field = object.AddComponent<InputField>();
    field.SetTargetGraphic(&image);
    // The placeholder and the typed text have the same insets, size and alignment, so input
    // appears exactly where the hint stood. Both let taps through to the field's Image.
    auto& hint = AddLabel(object, "Placeholder", std::move(placeholder), UiTheme::kBodyTextSize,
                          UiTheme::kMutedText, {24, 0, 24, 0}, TextAnchor::MiddleLeft);
    auto& text = AddLabel(object, "Text", {}, UiTheme::kBodyTextSize, UiTheme::kText, {24, 0, 24, 0},
                          TextAnchor::MiddleLeft);
    // Keeps typed text on one line instead of wrapping it within the field.
    text.SetWrap(false);
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

namespace {
// A clipped, draggable frame with an empty content rectangle (top edge, full width).
ScrollRect& MakeScrollFrame(UiParent parent, std::string name, Box box, bool vertical) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    // Clear, so a drag on the gaps between rows still scrolls.
    object.AddComponent<Image>().SetColor(UiTheme::kClear);
    // Clips the content to the frame, since the content can grow well past it.
    object.AddComponent<RectMask2D>();
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.SetVertical(vertical);
    // Exactly one axis scrolls: whichever one `vertical` does not select is turned off.
    scroll.SetHorizontal(!vertical);
    // The content is always made for a column. MakeScrollView re-anchors it when it wants a row.
    scroll.SetContent(&MakeContent(object));
    return scroll;
}
} // namespace

// Adds a layout group and a size fitter to the frame's content. The fitter works only along the
// scroll axis, while the other axis follows the frame through the content's anchors.
ScrollRect& MakeScrollView(UiParent parent, std::string name, Box box, bool vertical) {
    auto& scroll = MakeScrollFrame(parent, std::move(name), box, vertical);
    RectTransform& content = *scroll.content();
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    if (vertical) {
        auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
        layout.SetSpacing(UiTheme::kSpacing);
        layout.SetChildControlWidth(true);
        fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    } else {
        // Turns the column geometry into a row: pinned to the left edge at full height, with the
        // pivot on that edge so added width extends to the right. The zero size delta from
        // MakeContent now means full height and zero width.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        auto& layout = content.gameObject().AddComponent<HorizontalLayoutGroup>();
        layout.SetSpacing(UiTheme::kSpacing);
        layout.SetChildControlHeight(true);
        fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    return scroll;
}

// Uses the bare scroll frame without the layout group and fitter of MakeScrollView, because the
// rows belong to the RecyclingList. The list sits on the same object as the ScrollRect it is
// given.
RecyclingList& MakeRecyclingList(UiParent parent, std::string name, Box box, float pitch) {
    auto& scroll = MakeScrollFrame(parent, std::move(name), box, true);
    auto& list = scroll.gameObject().AddComponent<RecyclingList>();
    list.SetScrollRect(&scroll);
    list.SetPitch(pitch);
    return list;
}

// No size fitter is added, so the rectangle keeps the size of its box however many children it
// receives.
VerticalLayoutGroup& MakeVerticalLayout(UiParent parent, std::string name, Box box, float spacing) {
    auto& layout = MakeRect(parent, std::move(name), box).gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    return layout;
}

HorizontalLayoutGroup& MakeHorizontalLayout(UiParent parent, std::string name, Box box, float spacing) {
    auto& layout = MakeRect(parent, std::move(name), box).gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(spacing);
    return layout;
}

GridLayoutGroup& MakeGrid(UiParent parent, std::string name, Box box, Vector2 cellSize, Vector2 spacing,
                          int columns) {
    auto& grid = MakeRect(parent, std::move(name), box).gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize(cellSize);
    grid.SetSpacing(spacing);
    // The column count, not the box width, decides where a row ends: with 3 columns, 7 children
    // take 3 rows.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    return grid;
}

// Layers a highlight band and the moving content inside a clipped field. No ScrollRect is added,
// as the VerticalSnapScroller on the frame object is given the content directly.
VerticalSnapScroller& MakeVerticalSnapScroller(UiParent parent, std::string name, Box box, float itemHeight) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    auto& background = object.AddComponent<Image>();
    background.SetColor(UiTheme::kField);
    background.SetCornerRadius(12);
    background.SetOutline(UiTheme::kBorderWidth, UiTheme::kBorder);
    object.AddComponent<RectMask2D>();
    // Made before the content, so that the band is the earlier sibling and lies behind the items.
    GameObject& band = MakeObject(object, "Selection");
    auto& bandRect = band.AddComponent<RectTransform>();
    // Anchored across the full width at mid-height, so the band marks the centre row and is one
    // item high.
    bandRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    bandRect.SetSizeDelta({0, itemHeight});
    auto& bandImage = band.AddComponent<Image>();
    // Takes only red, green and blue from the accent and sets its own low alpha, which keeps the
    // selected item readable.
    bandImage.SetColor({UiTheme::kAccent.r, UiTheme::kAccent.g, UiTheme::kAccent.b, 0.18f});
    bandImage.SetRaycastTarget(false);
    auto& content = MakeContent(object);
    auto& scroller = object.AddComponent<VerticalSnapScroller>();
    scroller.SetItemHeight(itemHeight);
    scroller.SetContent(&content);
    return scroller;
}

// The clear image gives drags a surface between pages, and the mask hides the pages outside the
// box. The PageScrollView takes the content itself, with no ScrollRect.
PageScrollView& MakePageScrollView(UiParent parent, std::string name, Box box) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    object.AddComponent<Image>().SetColor(UiTheme::kClear);
    object.AddComponent<RectMask2D>();
    auto& view = object.AddComponent<PageScrollView>();
    view.SetContent(&MakeContent(object));
    return view;
}

Pagination& MakePagination(UiParent parent, std::string name, Box box, PageScrollView& view) {
    GameObject& object = MakeRect(parent, std::move(name), box).gameObject();
    auto& layout = object.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(UiTheme::kSpacing);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    auto& pagination = object.AddComponent<Pagination>();
    // The link runs both ways and both halves are needed, since each component is told of the
    // other only here. No indicators are created at this point.
    pagination.SetScrollView(&view);
    view.SetPagination(&pagination);
    return pagination;
}

// A dot of `size`, centred on a square that takes taps at least as large as a finger needs.
Toggle& MakePageIndicator(UiParent parent, std::string name, float size) {
    // The tap square never falls below the theme's minimum. If that minimum were 96, a 40-unit dot
    // would sit in a 96-unit square, and a 120-unit dot would get a square of 120.
    const float side = std::max(size, UiTheme::kMinTapSize);
    GameObject& object = MakeRect(parent, std::move(name), {0, 0, side, side}).gameObject();
    object.AddComponent<Image>().SetColor(UiTheme::kClear);
    auto& toggle = object.AddComponent<Toggle>();
    auto& dotRect = MakeRect(object, "Dot", Anchor::Center, {0, 0, size, size});
    auto& dot = dotRect.gameObject().AddComponent<Image>();
    dot.SetColor(UiTheme::kTrack);
    dot.SetShape(Image::Shape::Ellipse);
    dot.SetRaycastTarget(false);
    // Has no insets, so it covers the grey dot completely when shown.
    auto& on = AddStretchedImage(dotRect.gameObject(), "On", UiTheme::kAccent);
    on.SetShape(Image::Shape::Ellipse);
    on.SetRaycastTarget(false);
    toggle.SetTargetGraphic(&dot);
    toggle.SetGraphic(&on);
    return toggle;
}

// Places eight dots clockwise from the top and records them in that order in the indicator's list.
// The list holds pointers to the child images, so the dots must not be destroyed separately.
BusyIndicator& MakeBusyIndicator(UiParent parent, std::string name, Box box, Color litColor) {
    auto& rect = MakeRect(parent, std::move(name), box);
    auto& indicator = rect.gameObject().AddComponent<BusyIndicator>();
    indicator.litColor = litColor;
    // Same hue at a quarter opacity; the alpha of litColor is not used. Every dot starts out in
    // this colour.
    indicator.dimColor = {litColor.r, litColor.g, litColor.b, 0.25f};
    constexpr int kDots = 8;
    const float dot = std::min(box.w, box.h) * 0.2f;
    // Subtracting half a dot makes the outermost dots touch the edge of the box's shorter side. A
    // 100 by 100 box gives dots of 20 and a radius of 40.
    const float radius = std::min(box.w, box.h) / 2 - dot / 2;
    for (int i = 0; i < kDots; ++i) {
        const float angle = static_cast<float>(i) * 2 * 3.14159265f / kDots;
        // Sine drives x and negated cosine drives y, because y points down and the ring starts at
        // the top. Half a dot is taken off to get from centre to corner. In a 100 by 100 box, dot
        // 0 lands at (40, 0) and dot 2 at (80, 40).
        auto& image = MakeImage(rect, "Dot" + std::to_string(i),
                                {box.w / 2 + radius * std::sin(angle) - dot / 2,
                                 box.h / 2 - radius * std::cos(angle) - dot / 2, dot, dot},
                                indicator.dimColor);
        image.SetShape(Image::Shape::Ellipse);
        image.SetRaycastTarget(false);
        indicator.dots.push_back(&image);
    }
    return indicator;
}

SlideMenu& MakeSlideMenu(UiParent parent, std::string name, float width, Color color) {
    // The overlay is made before the menu so that it is the earlier sibling and the menu lies
    // above it. `name` is copied here because it is moved from further down.
    GameObject& overlayObject = MakeObject(parent, name + "Overlay");
    Stretch(overlayObject.AddComponent<RectTransform>());
    overlayObject.AddComponent<Image>().SetColor(UiTheme::kOverlay);
    auto& overlayButton = overlayObject.AddComponent<Button>();
    // The overlay works as a plain tap area, so it should not change its look when pressed.
    overlayButton.SetTransition(Selectable::Transition::None);

    GameObject& object = MakeObject(parent, std::move(name));
    auto& rect = object.AddComponent<RectTransform>();
    // Full parent height at the left edge, with the pivot on that edge, so x = 0 is flush with the
    // edge and x = -width is just outside it. A menu 500 wide closes at -500.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({width, 0});
    object.AddComponent<Image>().SetColor(color);
    auto& menu = object.AddComponent<SlideMenu>();
    menu.SetOpenPosition({0, 0});
    menu.SetClosedPosition({-width, 0});
    // Comes after both positions are set, so the closed position is known when the menu is put
    // there without sliding.
    menu.SetStateImmediately(SlideMenu::kClosed);
    menu.SetOverlay(&overlayObject);
    // Captures the menu component by reference, so the menu must exist for as long as the overlay
    // can be tapped.
    overlayButton.onClick.Bind([&menu] { menu.Close(); });
    return menu;
}

// A sprite is checked first, then a UI object without a graphic. Objects that match neither case
// get the trigger alone, and an existing graphic is left as it is.
PointerClickTrigger& MakeClickable(UiParent target) {
    GameObject& object = target.object();
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        // A click area set earlier is kept, so a caller can choose a larger or smaller one before
        // this call.
        if (!sprite->clickArea()) sprite->SetClickArea(sprite->size());
    } else if (object.GetComponent<RectTransform>() && !object.GetComponent<Graphic>()) {
        object.AddComponent<Image>().SetColor(UiTheme::kClear);
    }
    return object.AddComponent<PointerClickTrigger>();
}

// The orthographic size is half the visible height. The default of 768 with the camera at y = 768
// therefore shows y from 0 to 1536.
Camera& MakeCamera(Scene& scene, std::string name, float orthographicSize, Vector3 position) {
    GameObject& object = scene.CreateRoot(std::move(name));
    object.SetTag("MainCamera");
    object.AddComponent<Transform>().SetLocalPosition(position);
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographicSize(orthographicSize);
    return camera;
}

// Uses a plain Transform, not a RectTransform, so the object lives in world space and is seen
// through a camera. As a root, its local position is also its world position.
Transform& MakeWorldObject(Scene& scene, std::string name, Vector3 position) {
    auto& transform = scene.CreateRoot(std::move(name)).AddComponent<Transform>();
    transform.SetLocalPosition(position);
    return transform;
}

// Here the position is relative to the parent, so the object moves along with it.
Transform& MakeWorldObject(UiParent parent, std::string name, Vector3 position) {
    auto& transform = MakeObject(parent, std::move(name)).AddComponent<Transform>();
    transform.SetLocalPosition(position);
    return transform;
}

namespace {
// Shared last step of both MakeSprite overloads, which differ only in how they create the object.
// The drawn size is set explicitly in world units.
SpriteRenderer& AddSprite(Transform& transform, std::string sprite, Vector2 size, Color color) {
    auto& renderer = transform.gameObject().AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetColor(color);
    return renderer;
}
} // namespace

SpriteRenderer& MakeSprite(Scene& scene, std::string name, std::string sprite, Vector3 position, Vector2 size,
                           Color color) {
    return AddSprite(MakeWorldObject(scene, std::move(name), position), std::move(sprite), size, color);
}

SpriteRenderer& MakeSprite(UiParent parent, std::string name, std::string sprite, Vector3 position,
                           Vector2 size, Color color) {
    return AddSprite(MakeWorldObject(parent, std::move(name), position), std::move(sprite), size, color);
}

} // namespace engine::ui
