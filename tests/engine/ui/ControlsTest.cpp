/*
 * Drives the basic controls both as a user does, through EventSystem at screen positions, and as
 * code does, through their setters, then compares values, raised events and what is shown. SetUp
 * gives each test a new canvas, and the Make functions place controls on it by x, y, width and
 * height. The taps are plain numbers that have to fall inside those rectangles, so moving a
 * control means moving its taps too. Most tests gather events in a local list, which checks their
 * order and also that nothing extra was raised.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Contrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteSizes.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ControlsTest : public support::UiFixture {
public:
    void SetUp() override {
        // This override replaces the base method, so the base set-up runs only because it is
        // called here.
        UiFixture::SetUp();
        canvas = &MakeCanvas(NewScene(), "Canvas");
    }

    Canvas* canvas = nullptr;
};

// Records a toggle's events as "name:on" / "name:off".
void Record(Toggle& toggle, std::vector<std::string>& log) {
    // The log is held by reference and must outlive the toggle's events. The name is copied when
    // the listener is added, so a later rename would not show.
    toggle.onValueChanged.AddListener(
        [&log, name = toggle.gameObject().name()](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
}

TEST_F(ControlsTest, ToggleRaisesOnlyRealChanges) {
    auto& toggle = MakeToggle(*canvas, "T", "提醒", {100, 100, 500, 100});
    std::vector<std::string> log;
    Record(toggle, log);
    // Two events come out of five changes: the first set turns it on, the repeat changes nothing,
    // the quiet calls turn it off unheard, and the tap turns it on again.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOnWithoutNotify(false);
    EventSystem::Click(350, 150);
    EXPECT_THAT(log, ElementsAre("T:on", "T:on"));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.graphic()->enabled());
    // The check mark follows the state even when no event is raised.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.graphic()->enabled());
}

TEST_F(ControlsTest, ToggleGroupMembersLeaveAndRejoinInJoinOrder) {
    auto& group = MakeToggleGroup(*canvas, "Group", {0, 0, 2048, 600});
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 40; ++i)
        toggles.push_back(&MakeToggle(group, "T" + std::to_string(i), "", {0, 0, 10, 10}, &group));
    // Members 0, 2, 4 and so on leave, which keeps 1, 3 up to 39 in their old order. T0 then
    // rejoins and comes last, not back in its first place: 21 members in all.
    for (int i = 0; i < 40; i += 2)
        toggles[static_cast<std::size_t>(i)]->SetGroup(nullptr);
    toggles[0]->SetGroup(&group);
    std::vector<Toggle*> expected;
    for (int i = 1; i < 40; i += 2)
        expected.push_back(toggles[static_cast<std::size_t>(i)]);
    expected.push_back(toggles[0]);
    EXPECT_EQ(group.toggles(), expected);
    toggles[39]->SetIsOn(true);
    EXPECT_EQ(group.GetFirstActiveToggle(), toggles[39]);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto& group = MakeToggleGroup(*canvas, "Group", {0, 0, 2048, 600});
    auto& a = MakeToggle(group, "A", "1", {0, 0, 400, 100}, &group);
    auto& b = MakeToggle(group, "B", "2", {0, 200, 400, 100}, &group);
    auto& c = MakeToggle(group, "C", "3", {0, 400, 400, 100}, &group);
    std::vector<std::string> log;
    for (Toggle* t : {&a, &b, &c})
        Record(*t, log);

    // Turning B on switches A off first, so A's "off" is heard before B's "on".
    a.SetIsOn(true);
    b.SetIsOn(true);
    EXPECT_THAT(log, ElementsAre("A:on", "A:off", "B:on"));
    log.clear();
    b.SetIsOn(false); // the last one on stays on
    // The tap lands on B, which spans y 200 to 300. As with the call before, B stays on and no
    // event is raised.
    EventSystem::Click(200, 250);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(b.isOn());
    // The quiet call still keeps the group to one: B goes off without an event as well, and C is
    // the only one left on.
    c.SetIsOnWithoutNotify(true);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{&c});

    // With this allowed, a tap on C, at y 400 to 500, may leave the group with none on.
    group.SetAllowSwitchOff(true);
    EventSystem::Click(200, 450);
    EXPECT_THAT(log, ElementsAre("C:off"));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, CopiedToggleJoinsItsTemplatesGroup) {
    auto& group = MakeToggleGroup(*canvas, "Pages", {0, 0, 600, 100}, true);
    auto& first = MakeToggle(group, "Page", "", {0, 0, 100, 100}, &group);
    first.SetIsOn(true);
    GameObject& copyObject = Instantiate(first.gameObject(), &group.gameObject());
    auto* copy = copyObject.GetComponent<Toggle>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->group(), &group);
    EXPECT_EQ(group.toggles().size(), 2u);
    // The copy's graphics are its own.
    EXPECT_EQ(&copy->graphic()->gameObject(), copyObject.Find("Background/Checkmark"));
    // Turning the copy on switches the template off, which shows that it is a working member of
    // the group and not just listed there.
    copy->SetIsOn(true);
    EXPECT_FALSE(first.isOn());
    Destroy(copyObject);
    // The frame lets the destruction take effect before the members are counted again.
    RunFrames(1);
    EXPECT_EQ(group.toggles().size(), 1u);
}

TEST_F(ControlsTest, SliderClampsEverySetAndReportsOnlyChanges) {
    struct Step {
        // One change and what must hold after it. The event count is a running total over the
        // steps so far.
        const char* what;
        std::function<void(Slider&)> apply;
        float value;
        int events;
    };
    auto& slider = MakeSlider(*canvas, "Difficulty", {100, 100, 1000, 100}, 1, 10, 4);
    int events = 0;
    slider.onValueChanged.AddListener([&](float) { ++events; });
    // The order matters, as each step starts from the value and range the last one left. In
    // "maximum narrowed first" the value goes from 1 to 4 and is then pulled back to 1, which is
    // two events, 3 to 5. The range then shrinks to 1..1 and widens again without moving the
    // value. At the end, raising the minimum to 5 pushes 2.5 up to 5 and is reported.
    const Step steps[] = {
        {"inside the range", [](Slider& s) { s.SetValue(6); }, 6, 1},
        {"same value", [](Slider& s) { s.SetValue(6); }, 6, 1},
        {"rounded to a whole number", [](Slider& s) { s.SetValue(7.4f); }, 7, 2},
        {"above the maximum", [](Slider& s) { s.SetValue(40); }, 10, 3},
        {"below the minimum, without notify", [](Slider& s) { s.SetValueWithoutNotify(-3); }, 1, 3},
        {"maximum narrowed first", [](Slider& s) { s.SetValue(4), s.SetMaxValue(1); }, 1, 5},
        {"then the minimum", [](Slider& s) { s.SetMinValue(1); }, 1, 5},
        {"range widened again", [](Slider& s) { s.SetMaxValue(10); }, 1, 5},
        {"fractions allowed", [](Slider& s) { s.SetWholeNumbers(false), s.SetValue(2.5f); }, 2.5f, 6},
        {"minimum raised above the value", [](Slider& s) { s.SetMinValue(5); }, 5, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(slider);
        EXPECT_EQ(slider.value(), step.value);
        EXPECT_EQ(events, step.events);
    }
}

TEST_F(ControlsTest, SliderFollowsThePointerAlongItsTrack) {
    // The handle area runs from x 150 to 1050 (half a 100-high handle in from each end).
    auto& slider = MakeSlider(*canvas, "Time", {100, 100, 1000, 100}, 0, 10, 0);
    // Pressing at x 420 is 30% along the handle area, so on a range of 0 to 10 the value is 3 at
    // once, before any drag.
    EventSystem::PointerDown(150 + 900 * 0.3f, 150);
    EXPECT_EQ(slider.value(), 3);
    EventSystem::PointerMove(150 + 900 * 0.8f, 160);
    EXPECT_EQ(slider.value(), 8);
    // The pointer is now far to the right of the slider, but the drag still holds it and the value
    // stops at the maximum.
    EventSystem::PointerMove(2000, 160);
    EventSystem::PointerUp(2000, 160);
    EXPECT_EQ(slider.value(), 10);
    // The fill reaches the handle.
    EXPECT_EQ(slider.fillRect()->anchorMax().x, 1);
    slider.SetValue(5);
    // The handle is placed by its anchor, as a fraction of the track: 5 out of 10 is 0.5.
    EXPECT_EQ(slider.handleRect()->anchorMin().x, 0.5f);
}

TEST_F(ControlsTest, DropdownClampsKeepsItsValueAcrossOptionsAndShowsTheChoice) {
    auto& dropdown = MakeDropdown(*canvas, "Height", {100, 100, 600, 120}, {"210", "209", "208"});
    std::vector<int> events;
    dropdown.onValueChanged.AddListener([&](int v) { events.push_back(v); });
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.captionText()->text(), "210");
    // Of the four calls two are reported. The second 2 is no change, and 7 is clamped to the last
    // index, again 2. -5 is clamped to -1, which stands for no choice and empties the caption.
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(7);
    dropdown.SetValue(-5);
    EXPECT_THAT(events, ElementsAre(2, -1));
    EXPECT_EQ(dropdown.captionText()->text(), "");

    dropdown.ClearOptions();
    dropdown.SetValue(1); // nothing to choose from: no change
    EXPECT_EQ(dropdown.value(), -1);
    dropdown.AddOptions({"1", "2"});
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(dropdown.captionText()->text(), "2");
    // Replacing the options keeps the index, here 1, and leaves the old caption in place until
    // RefreshShownValue reads the new option.
    dropdown.SetOptions({{"a", {}}, {"b", {}}, {"c", {}}});
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(dropdown.captionText()->text(), "2"); // until refreshed
    dropdown.RefreshShownValue();
    EXPECT_EQ(dropdown.captionText()->text(), "b");
    EXPECT_THAT(events, ElementsAre(2, -1));
}

TEST_F(ControlsTest, DropdownListOpensOnATapAndAnItemChoosesTheValue) {
    auto& dropdown = MakeDropdown(*canvas, "Year", {100, 100, 600, 120}, {"2026", "2025", "2024"});
    std::vector<int> events;
    dropdown.onValueChanged.AddListener([&](int v) { events.push_back(v); });
    // Inside the dropdown, which spans y 100 to 220. The items start at 220, so item 0 ends at
    // 340, item 1 at 460 and item 2 at 580.
    EventSystem::Click(400, 160);
    ASSERT_TRUE(dropdown.isExpanded());
    // Items hang below the dropdown, one dropdown-height each: item 2 spans y 460..580.
    EXPECT_TRUE(EventSystem::Click(400, 520).pressed);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_THAT(events, ElementsAre(2));
    // The closed list waits for the end of the frame to go, but takes no more taps.
    EXPECT_FALSE(EventSystem::Click(400, 520).pressed);
    RunFrames(1);
    EXPECT_EQ(canvas->gameObject().Find("Dropdown List"), nullptr);

    // A tap beside the open list closes it without a choice.
    EventSystem::Click(400, 160);
    // Away from both the dropdown and its list.
    EventSystem::Click(1800, 1400);
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_THAT(events, ElementsAre(2));
}

TEST_F(ControlsTest, InputFieldTypingFiltersLimitsAndEndsTheEdit) {
    auto& field = MakeInputField(*canvas, "Name", {100, 100, 800, 120}, "姓名");
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
    EXPECT_TRUE(field.placeholder()->enabled());

    // Type is a complete edit in one call: it raises the change and the end of the edit once each.
    field.Type("王小明");
    EXPECT_THAT(changes, ElementsAre("王小明"));
    EXPECT_THAT(ends, ElementsAre("王小明"));
    EXPECT_EQ(field.textComponent()->text(), "王小明");
    EXPECT_FALSE(field.placeholder()->enabled());

    // The limit counts characters, not bytes: the three already there take nine bytes in UTF-8,
    // yet one more fits. Of the two typed next, only the first is kept, and Backspace removes that
    // one whole.
    field.SetCharacterLimit(4);
    EventSystem::Click(500, 160);
    ASSERT_EQ(EventSystem::focusedInputField(), &field);
    EventSystem::TypeText("大華");
    EXPECT_EQ(field.text(), "王小明大");
    EventSystem::Backspace();
    EventSystem::TypeText("中");
    EXPECT_EQ(field.text(), "王小明中");
    EventSystem::Click(1800, 1400); // a tap elsewhere ends the edit
    EXPECT_EQ(EventSystem::focusedInputField(), nullptr);
    EXPECT_THAT(ends, ElementsAre("王小明", "王小明中"));

    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("");
    field.SetContentType(InputField::ContentType::IntegerNumber);
    field.ActivateInputField();
    // An integer field keeps digits and a leading minus. The letter, the second minus and the dot
    // are dropped, which leaves -123.
    field.InsertText("-1a2-3.");
    EXPECT_EQ(field.text(), "-123");
    field.DeactivateInputField();
}

TEST_F(ControlsTest, ImageTakesItsSpritesNativeSizeWhenTheSpriteBookKnowsIt) {
    // The lookup is shared by all images, so it is cleared at the end of the test to keep it from
    // later ones.
    SpriteSizes::SetLookup([](std::string_view name) -> std::optional<Vector2> {
        if (name == "bowl") return Vector2{320, 180};
        return std::nullopt;
    });
    auto& image = MakeImage(*canvas, "Bowl", {100, 100, 50, 50}, {1, 1, 1, 1}, "bowl");
    // Anchors the image across the full width of its parent. SetNativeSize must bring the right
    // anchor back to the left one, or the width would still depend on the parent.
    image.rectTransform()->SetAnchors({0, 1}, {1, 1});
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform()->rect().size(), Vector2(320, 180));
    EXPECT_EQ(image.rectTransform()->anchorMax(), Vector2(0, 1));
    // A sprite the lookup does not know gives false and leaves the size as it was.
    image.SetSprite("unknown");
    EXPECT_FALSE(image.SetNativeSize());
    EXPECT_EQ(image.rectTransform()->rect().size(), Vector2(320, 180));
    SpriteSizes::SetLookup(nullptr);
}

TEST_F(ControlsTest, ButtonPressHonoursInteractableButItsEventCanBeRaisedDirectly) {
    auto& button = MakeButton(*canvas, "OK", "確定", {100, 100, 400, 160});
    int clicks = 0;
    button.onClick.Bind([&] { ++clicks; });
    // Press counts once while the button is interactable and is refused afterwards. Invoke raises
    // the event without asking the button, which makes the second click.
    EXPECT_TRUE(button.Press());
    button.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().disabledColor);
    button.onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

// Held down, a control is drawn well apart from its colour, dark or light; released, as it was.
TEST_F(ControlsTest, APressedControlStandsApartFromItsColour) {
    // Black cannot get darker and white cannot get lighter, so the pressed shade must be able to
    // move either way.
    const Color colors[] = {UiTheme::kAccent, UiTheme::kField, {0.60f, 0.20f, 0.0f, 1},
                            {0, 0, 0, 1},     {1, 1, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1}};
    auto& button = MakeButton(*canvas, "OK", "確定", {100, 100, 400, 160});
    for (const Color& color : colors) {
        SCOPED_TRACE(::testing::Message() << color.r << " " << color.g << " " << color.b);
        button.targetGraphic()->SetColor(color);
        const Color normal = button.targetGraphic()->drawnColor(1);
        button.OnPointerDown({});
        const Color pressed = button.targetGraphic()->drawnColor(1);
        // The small allowance is for rounding in the colour arithmetic.
        EXPECT_GE(render::Contrast::Ratio(normal, pressed), Graphic::kPressedContrast - 0.01f);
        EXPECT_FLOAT_EQ(pressed.a, normal.a);
        // Releases before the next colour is set; otherwise the next "normal" would be read from a
        // button still held down.
        button.OnPointerUp({});
        EXPECT_EQ(button.targetGraphic()->drawnColor(1), normal);
    }
}

TEST_F(ControlsTest, ScrollViewNormalizedPositionsAndDragStayWithinTheContent) {
    auto& view = MakeScrollView(*canvas, "List", {0, 0, 600, 400});
    for (int i = 0; i < 10; ++i)
        MakeRect(*view.content(), "Row" + std::to_string(i), {0, 0, 600, 76});
    // Ten 76-high rows 24 apart: 976 high, 576 of it hidden.
    LayoutRebuilder::RebuildAll();
    // Ten rows make 760 and the nine gaps between them 216.
    EXPECT_EQ(view.content()->rect().height, 976);
    EXPECT_EQ(view.verticalNormalizedPosition(), 1);
    std::vector<float> reported;
    view.onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p.y); });
    // Position 1 is the top and 0 the bottom. The content moves up by the hidden height times what
    // is missing from 1: 576 at 0, and 288 at 0.5.
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(view.content()->anchoredPosition().y, 576);
    view.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(view.content()->anchoredPosition().y, 288);
    EXPECT_THAT(reported, ElementsAre(0, 0.5f));

    // Dragging up by 400 pixels from the middle stops at the bottom.
    EventSystem::PointerDown(300, 300);
    EventSystem::PointerMove(300, 100);
    // The pointer has left the view, but the drag goes on. From 288 a full 400 would give 688,
    // past the 576 that is hidden, so it stops there.
    EventSystem::PointerMove(300, -100);
    EventSystem::PointerUp(300, -100);
    EXPECT_EQ(view.verticalNormalizedPosition(), 0);
    EXPECT_EQ(view.content()->anchoredPosition().y, 576);
}

} // namespace
