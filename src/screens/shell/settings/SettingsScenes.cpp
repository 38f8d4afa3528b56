/*
 * Builds the five settings scenes in code and registers a builder for each under its scene name. A
 * builder makes a canvas, adds the handler component to it, creates the controls and stores
 * pointers to them in the handler's fields, which is how the handler reaches its controls. Full
 * screens open further scenes through a ChangeSceneManager, while pop-ups are closed through a
 * BackButtonEvent. The builders share the configuration held by AppAssets, so that object has to
 * outlive the registered scenes.
 */
#include "screens/shell/settings/SettingsScenes.h"

#include "framework/widgets/UISwitch.h"
#include "screens/shell/buttons/GameTipSelectorEvent.h"
#include "screens/shell/buttons/WeeklySettingEvent.h"
#include "screens/shell/settings/ClockSettingsPopupHandler.h"
#include "screens/shell/settings/NotificationSettingsHandler.h"
#include "screens/shell/settings/ReminderSchedule.h"
#include "screens/shell/settings/SystemSettingsSceneHandler.h"
#include "screens/shell/settings/TargetDailySettingsPopupSceneHandler.h"
#include "screens/shell/settings/TargetSettingsSceneHandler.h"

#include "screens/shell/welcome/SignInButtonEvent.h"
#include "screens/shell/welcome/SignOutButtonEvent.h"
#include "services/kit/SceneShapes.h"
#include "services/kit/SceneText.h"
#include "services/kit/TitledScreen.h"
#include "services/scenes/AppAssets.h"
#include "services/scenes/BackButtonEvent.h"
#include "services/scenes/ChangeSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/Format.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

#include <array>
#include <functional>
#include <string>

namespace {

namespace ui = engine::ui;
using namespace MainApplication::Settings;
using Names = SettingsSceneNames;

// Pop-ups need the higher order, since they open on top of a settings screen that stays loaded
// beneath them.
constexpr int kScreenOrder = 20;
constexpr int kPopupOrder = 30;
constexpr float kTitleSize = 72;
constexpr float kLineSize = 56;
constexpr float kItemHeight = 120;
constexpr std::array kPromptSeconds{3, 5, 10};
constexpr int kWeeklyToggles = 7;
constexpr engine::render::Color kCard{1, 1, 1, 1};
constexpr Kit::SceneText kText{"Settings", kLineSize, ui::TextAnchor::MiddleLeft};

ui::Button& Button(ui::UiParent parent, std::string name, const char* entry, ui::Box box,
                   std::function<void()> action) {
    auto& button = kText.MakeButton(parent, std::move(name), entry, box);
    // An empty action stays unbound, because calling an empty std::function throws.
    if (action) button.onClick.Bind(std::move(action));
    return button;
}

// The number goes in as a smart value, so one entry serves a whole row of toggles: KEY_SECONDS is
// used for 3, 5 and 10 alike. The toggles are created with an empty label and get their text here.
void LocalizeToggle(ui::Toggle& toggle, const char* entry, int number) {
    kText.Localize(Kit::SceneText::LabelOf(toggle), entry)
        .SetSmartValue(engine::Format::Template("{0}", number));
}

// Pointers to parts of the scene under construction; the struct owns none of them and is dropped
// when the builder returns. MakePopup leaves opener null, so a builder that uses MakePopup must
// not open further scenes through it.
struct Screen {
    ui::Canvas* canvas = nullptr;
    ChangeSceneManager* opener = nullptr;
    Common::ButtonEvents::BackButtonEvent* back = nullptr;
};

// A full screen over the home whose close button dismisses it.
Screen MakeScreen(engine::Scene& scene, const char* titleEntry) {
    const auto titled = Kit::TitledScreen::Build(scene, kText, titleEntry,
                                                 Kit::TitledScreen::Exit::CloseAtRight, kScreenOrder);
    Screen screen;
    screen.canvas = titled.canvas;
    screen.opener = &screen.canvas->gameObject().AddComponent<ChangeSceneManager>();
    screen.back = &screen.canvas->gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    // The pointer is copied out so that the lambda captures it by value. Capturing the local
    // screen by reference would leave a dangling reference once this function returns.
    auto* back = screen.back;
    titled.backButton->onClick.Bind([back] { back->DismissCurrent(); });
    return screen;
}

// A card in the middle of the screen over a dimming overlay that takes every tap outside it.
Screen MakePopup(engine::Scene& scene, const char* titleEntry, ui::Box card, ui::Image*& panel) {
    Screen screen;
    screen.canvas = &ui::MakeCanvas(scene, "Canvas", kPopupOrder);
    ui::MakePanel(*screen.canvas, "Overlay", ui::Anchor::Stretch, ui::UiTheme::kOverlay);
    screen.back = &screen.canvas->gameObject().AddComponent<Common::ButtonEvents::BackButtonEvent>();
    // Made after the overlay, as it has to lie above it. The title inside is 80 narrower than the
    // card and starts at 40, which leaves equal margins: on a card 1000 wide it runs from 40 to
    // 960.
    panel = &ui::MakePanel(*screen.canvas, "Panel", card, kCard);
    panel->SetCornerRadius(ui::UiTheme::kCornerRadius);
    kText
        .MakeText(*panel, "Text_Title", titleEntry, {40, 30, card.w - 80, 110}, kTitleSize,
                  ui::TextAnchor::MiddleCenter)
        .SetBold(true);
    return screen;
}

// The template of one picker item, hidden outside the lists.
engine::GameObject& MakeNumberTemplate(ui::UiParent parent) {
    // The item height is the one passed to the scrollers as well, so one snap step matches one
    // item. Change both through kItemHeight.
    auto& rect = ui::MakeRect(parent, "PaneNumberChild", {0, 0, 300, kItemHeight});
    ui::MakeText(rect, "Text_Number", "0", {0, 0, 300, kItemHeight}, kTitleSize).SetRaycastTarget(false);
    // The template stays inactive so that it doesn't show on the card; PickerItems::Fill activates
    // the copies it makes.
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// Puts both account actions on the card's own object and gives them the same requester. The two
// button groups share one box, so they cover each other if both are visible; the handler receives
// both buttons.
void BuildSignInButtons(ui::UiParent card, SystemSettingsSceneHandler& handler, const AppAssets& assets) {
    auto& owner = card.object();
    auto& signIn = owner.AddComponent<Common::ButtonEvents::SignInButtonEvent>();
    signIn.networkSourceRequester = &assets.NetworkSourceRequester();
    auto& signOut = owner.AddComponent<Common::ButtonEvents::SignOutButtonEvent>();
    signOut.networkSourceRequester = &assets.NetworkSourceRequester();
    auto& signInGroup = ui::MakeRect(card, "Group_SignIn", {1300, 40, 500, 150});
    // Capturing the reference binds to the component, which lives on the card's object, and not to
    // the local name, so the lambda stays valid after this function returns.
    handler.buttonSignIn = &Button(signInGroup, "Button_SignIn", "KEY_SIGN_IN", {0, 0, 500, 150},
                                   [&signIn] { signIn.OnButtonSignInClicked(); });
    auto& signOutGroup = ui::MakeRect(card, "Group_SignOut", {1300, 40, 500, 150});
    handler.buttonSignOut = &Button(signOutGroup, "Button_SignOut", "KEY_SIGN_OUT", {0, 0, 500, 150},
                                    [&signOut] { signOut.OnButtonSignOutClicked(); });
}

// A radius of 65 is half the height of 130, which rounds the ends into half circles. The knob is
// 130 wide in a track of 280, so it has 150 of travel.
KORVANTIS_UIPackage::UISwitch& MakeSwitch(ui::UiParent row, const char* name) {
    auto& background = ui::MakeImage(row, name, {1500, 30, 280, 130});
    background.SetCornerRadius(65);
    auto& knob = ui::MakeImage(background, "Image_Knob", {0, 0, 130, 130});
    knob.SetShape(ui::Image::Shape::Ellipse);
    // The knob lies over the background that carries the UISwitch. Without this, a tap on the knob
    // would land on the knob's image instead of the background.
    knob.SetRaycastTarget(false);
    auto& control = background.gameObject().AddComponent<KORVANTIS_UIPackage::UISwitch>();
    control.imageBackground = &background;
    control.imageKnob = &knob;
    return control;
}

ui::Image& Card(ui::UiParent canvas, std::string name, ui::Box box) {
    auto& card = Kit::SceneShapes::Card(canvas, std::move(name), box, kCard);
    // The card is only a backdrop, so it takes no taps itself; the controls placed on it do.
    card.SetRaycastTarget(false);
    return card;
}

} // namespace

void RegisterSettingsScenes(const AppAssets& assets) {
    // Pairs a scene name with its builder. A new settings scene needs a row here and a larger
    // array size.
    const std::array<std::pair<std::string_view, void (*)(engine::Scene&, const AppAssets&)>, 5> scenes{{
        {Names::kSystemSettings, BuildSystemSettingsScene},
        {Names::kTargetSettings, BuildTargetSettingsScene},
        {Names::kTargetDailySettingsPopup, BuildTargetDailySettingsPopupScene},
        {Names::kNotificationSettings, BuildNotificationSettingsScene},
        {Names::kClockSettingsPopup, BuildClockSettingsPopupScene},
    }};
    // The name is copied into a string, and the function pointer is copied by the init capture, as
    // the array is gone after this function. The assets are captured by reference and are used
    // whenever a scene is built.
    for (const auto& [name, build] : scenes)
        engine::SceneRegistry::Register(
            std::string(name), [&assets, build = build](engine::Scene& scene) { build(scene, assets); });
}

void BuildSystemSettingsScene(engine::Scene& scene, const AppAssets& assets) {
    auto screen = MakeScreen(scene, "KEY_SYSTEM_SETTINGS");
    auto& canvas = *screen.canvas;
    auto& handler = canvas.gameObject().AddComponent<SystemSettingsSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    auto& selector = canvas.gameObject().AddComponent<Common::ButtonEvents::GameTipSelectorEvent>();
    selector.playerConfigure = &assets.PlayerConfigure();
    // Raw pointers are handed over; the assets keep ownership of the game data.
    for (const auto& gameData : assets.gameDataAssets())
        selector.gameDataScriptableObjects.push_back(gameData.get());

    auto& prompt = Card(canvas, "Panel_GamePromptTime", {60, 240, 1928, 330});
    kText.MakeText(prompt, "Text_GamePromptTime", "KEY_GAME_PROMPT_TIME", {50, 30, 1200, 110}, kLineSize)
        .SetBold(true);
    auto& group = ui::MakeToggleGroup(prompt, "ToggleGroup_PromptTime", {50, 170, 1828, 130});
    // Toggles are 560 wide and start 600 apart, at 0, 600 and 1200, so the last one ends at 1760
    // in a group 1828 wide. A fourth would start at 1800 and run past the edge.
    for (std::size_t i = 0; i < kPromptSeconds.size(); ++i) {
        const int seconds = kPromptSeconds[i];
        auto& toggle = ui::MakeToggle(group, engine::Format::Template("Toggle_PromptTime_{0}", seconds), "",
                                      {static_cast<float>(i) * 600, 0, 560, 130}, &group);
        LocalizeToggle(toggle, "KEY_SECONDS", seconds);
        // Changing the choice in a group turns one toggle off and another on, so the off event is
        // ignored and the new value is set once. The seconds are captured by value, since the loop
        // variable ends with its pass.
        toggle.onValueChanged.Bind([&selector, seconds](bool on) {
            if (on) selector.SetTipTime(seconds);
        });
        // The handler gets the toggles in the order of kPromptSeconds, so position 0 stands for 3
        // seconds and position 2 for 10.
        handler.extensionsToggles.push_back(&toggle);
    }

    // Copied out of the local screen, so the click actions below hold a pointer to the component
    // itself.
    auto* opener = screen.opener;
    auto& more = Card(canvas, "Panel_More", {60, 630, 1928, 420});
    Button(more, "Button_GoalSettings", "KEY_GOAL_SETTINGS", {50, 50, 880, 150},
           [opener] { opener->OpenAdditiveWithOutProgressing(std::string(Names::kTargetSettings)); });
    handler.buttonNotificationSettings = &Button(
        more, "Button_NotificationSettings", "KEY_NOTIFICATION_SETTINGS", {998, 50, 880, 150},
        [opener] { opener->OpenAdditiveWithOutProgressing(std::string(Names::kNotificationSettings)); });

    auto& account = Card(canvas, "Panel_Account", {60, 1110, 1928, 230});
    kText.MakeText(account, "Text_Account", "KEY_ACCOUNT", {50, 40, 1000, 150}, kLineSize).SetBold(true);
    BuildSignInButtons(account, handler, assets);
}

void BuildTargetSettingsScene(engine::Scene& scene, const AppAssets& assets) {
    auto screen = MakeScreen(scene, "KEY_GOAL_SETTINGS");
    auto& canvas = *screen.canvas;
    auto& handler = canvas.gameObject().AddComponent<TargetSettingsSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    auto& weekly = canvas.gameObject().AddComponent<Common::ButtonEvents::WeeklySettingEvent>();
    weekly.playerConfigure = &assets.PlayerConfigure();

    auto& days = Card(canvas, "Panel_WeeklyDays", {60, 240, 1928, 560});
    kText.MakeText(days, "Text_WeeklyDays", "KEY_WEEKLY_DAYS", {50, 30, 1200, 110}).SetBold(true);
    auto& group = ui::MakeToggleGroup(days, "ToggleGroup_WeeklyDays", {50, 170, 1828, 360});
    constexpr float kToggleWidth = 440, kToggleHeight = 150, kColumnGap = 29;
    // Seven toggles fill a grid of four columns, the first four in the top row. For i = 5 the day
    // count is 6, the column is 5 % 4 = 1 and the row is 5 / 4 = 1, which puts it at x = 469 and y
    // = 200.
    for (int i = 0; i < kWeeklyToggles; ++i) {
        const int dayCount = i + 1;
        const float x = static_cast<float>(i % 4) * (kToggleWidth + kColumnGap);
        const float y = static_cast<float>(i / 4) * (kToggleHeight + 50);
        auto& toggle = ui::MakeToggle(group, engine::Format::Template("Toggle_WeeklyDays_{0}", dayCount), "",
                                      {x, y, kToggleWidth, kToggleHeight}, &group);
        LocalizeToggle(toggle, "KEY_DAYS", dayCount);
        toggle.onValueChanged.Bind([&weekly, dayCount](bool on) {
            if (on) weekly.SetDayOfWeek(dayCount);
        });
        // Pushed in day order, so the toggle at position n stands for n + 1 days.
        handler.togglesWeeklyDays.push_back(&toggle);
    }

    auto& daily = Card(canvas, "Panel_DailyMinutes", {60, 860, 1928, 300});
    kText.MakeText(daily, "Text_DailyMinutesTitle", "KEY_DAILY_MINUTES", {50, 30, 1200, 110}).SetBold(true);
    // The number is aligned right and its box ends at 270, while the unit text starts at 300. The
    // gap between them therefore stays the same for one, two or three digits.
    handler.textDailyMinute =
        &ui::MakeText(daily, "Text_DailyMinute", "-", {50, 150, 220, 120}, 80, ui::TextAnchor::MiddleRight);
    handler.textDailyMinute->SetBold(true);
    kText.MakeText(daily, "Text_MinutesUnit", "KEY_MINUTES_UNIT", {300, 150, 400, 120});
    auto* opener = screen.opener;
    Button(daily, "Button_ChangeDailyMinutes", "KEY_CHANGE", {1378, 90, 500, 150}, [opener] {
        opener->OpenAdditiveWithOutProgressing(std::string(Names::kTargetDailySettingsPopup));
    });
}

void BuildTargetDailySettingsPopupScene(engine::Scene& scene, const AppAssets& assets) {
    constexpr ui::Box kCardBox{524, 300, 1000, 860};
    ui::Image* card = nullptr;
    auto screen = MakePopup(scene, "KEY_PICK_DAILY_MINUTES", kCardBox, card);
    auto& handler = screen.canvas->gameObject().AddComponent<TargetDailySettingsPopupSceneHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.paneNumberChild = &MakeNumberTemplate(*card);
    // Three item heights, 360 in all, show the item in the middle with one neighbour on either
    // side. The unit text below starts one item height lower than the list, which puts it level
    // with the middle item.
    auto& scroller = ui::MakeVerticalSnapScroller(*card, "VerticalScroller_Minutes",
                                                  {250, 180, 300, 3 * kItemHeight}, kItemHeight);
    // The handler is told of focus changes from here, while the clock pop-up's handler subscribes
    // to its lists on its own.
    scroller.onFocusedItemChanged.Bind([&handler](int index) { handler.SetMinute(index); });
    handler.verticalScroller = &scroller;
    kText.MakeText(*card, "Text_MinutesUnit", "KEY_MINUTES_UNIT", {580, 180 + kItemHeight, 300, kItemHeight});
    auto* back = screen.back;
    // Save asks the handler to store the value, and closing is tied to the handler's OnSaved event
    // instead of the click. Cancel closes directly and doesn't touch the handler.
    handler.OnSaved.Bind([back] { back->DismissCurrent(); });
    Button(*card, "Button_Cancel", "KEY_CANCEL", {60, 660, 420, 140}, [back] { back->DismissCurrent(); });
    Button(*card, "Button_Save", "KEY_SAVE", {520, 660, 420, 140}, [&handler] { handler.Save(); });
}

void BuildNotificationSettingsScene(engine::Scene& scene, const AppAssets& assets) {
    auto screen = MakeScreen(scene, "KEY_NOTIFICATION_SETTINGS");
    auto& canvas = *screen.canvas;
    auto& handler = canvas.gameObject().AddComponent<NotificationSettingsHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();

    auto& switches = Card(canvas, "Panel_Switches", {60, 240, 1928, 620});
    struct Row {
        const char* name;
        const char* entry;
        KORVANTIS_UIPackage::UISwitch** target;
    };
    // Each row holds the address of a handler field, and the loop writes the finished switch
    // through it. The rows start at 20, 220 and 420 and are 190 high, so the last ends at 610 on a
    // card 620 high; a fourth row needs a taller card.
    const std::array rows{
        Row{"Switch_InUsedNotification", "KEY_IN_USED_REMINDER", &handler.switchInUsedNotification},
        Row{"Switch_AlarmNotification", "KEY_ALARM_REMINDER", &handler.switchAlarmNotification},
        Row{"Switch_RemoteNotification", "KEY_REMOTE_NOTIFICATION", &handler.switchRemoteNotification}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = ui::MakeRect(switches, std::string("Row_") + rows[i].name,
                                 {50, 20 + static_cast<float>(i) * 200, 1828, 190});
        kText.MakeText(row, "Text_Label", rows[i].entry, {0, 30, 1400, 130});
        *rows[i].target = &MakeSwitch(row, rows[i].name);
    }

    auto& clock = Card(canvas, "Panel_Clock", {60, 920, 1928, 300});
    kText.MakeText(clock, "Text_ReminderTime", "KEY_REMINDER_TIME", {50, 30, 900, 110}).SetBold(true);
    auto& dayAndNight = ui::MakeText(clock, "Text_DayAndNight", "", {50, 150, 200, 120}, kLineSize,
                                     ui::TextAnchor::MiddleLeft);
    // The morning entry is a starting value. The handler sets the entry that fits the stored hour
    // when it starts and after a clock change.
    handler.localizeStringDayAndNight = &Kit::SceneText::Bind(
        dayAndNight, {std::string(ReminderSchedule::kTable), std::string(ReminderSchedule::kMorningEntry)});
    handler.textTime =
        &ui::MakeText(clock, "Text_Time", "", {260, 150, 400, 120}, 80, ui::TextAnchor::MiddleLeft);
    handler.textTime->SetBold(true);
    auto* opener = screen.opener;
    Button(clock, "Button_SetTime", "KEY_SET_TIME", {1378, 90, 500, 150},
           [opener] { opener->OpenAdditiveWithOutProgressing(std::string(Names::kClockSettingsPopup)); });
}

void BuildClockSettingsPopupScene(engine::Scene& scene, const AppAssets& assets) {
    constexpr ui::Box kCardBox{324, 300, 1400, 860};
    ui::Image* card = nullptr;
    auto screen = MakePopup(scene, "KEY_PICK_TIME", kCardBox, card);
    // The handler's verticalDayAndNight stays null in this scene; the handler checks for that
    // before using it.
    auto& handler = screen.canvas->gameObject().AddComponent<MyNamespace::ClockSettingsPopupHandler>();
    handler.playerConfigure = &assets.PlayerConfigure();
    handler.paneNumberChild = &MakeNumberTemplate(*card);

    // The hour list runs 0-23, so a morning/afternoon column beside it could only repeat it ("afternoon
    // 15") or contradict it ("afternoon 3" saving 03:00): the picker has none.
    kText.MakeText(*card, "Text_Hour", "KEY_HOUR", {300, 160, 350, 90}, kLineSize,
                   ui::TextAnchor::MiddleCenter);
    // The list is created empty, and the handler fills it after its start. The two columns span
    // 300 to 650 and 750 to 1100 on a card 1400 wide, which leaves 300 free on both sides.
    handler.verticalHours =
        &ui::MakeVerticalSnapScroller(*card, "Vertical_Hours", {300, 260, 350, 3 * kItemHeight}, kItemHeight);
    kText.MakeText(*card, "Text_Minute", "KEY_MINUTE", {750, 160, 350, 90}, kLineSize,
                   ui::TextAnchor::MiddleCenter);
    handler.verticalMinutes = &ui::MakeVerticalSnapScroller(*card, "Vertical_Minutes",
                                                            {750, 260, 350, 3 * kItemHeight}, kItemHeight);

    auto* back = screen.back;
    Button(*card, "Button_Cancel", "KEY_CANCEL", {200, 660, 450, 140}, [back] { back->DismissCurrent(); });
    // This action only closes the pop-up. Storing the time is a second listener on the same
    // button, which the handler adds in OnEnable through buttonSave, so leaving that field unset
    // would close the pop-up without saving.
    handler.buttonSave =
        &Button(*card, "Button_Save", "KEY_SAVE", {750, 660, 450, 140}, [back] { back->DismissCurrent(); });
}
