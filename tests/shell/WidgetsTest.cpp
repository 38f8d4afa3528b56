#include "framework/widgets/CanvasMatchHandler.h"
#include "framework/widgets/InvertedToggleEvent.h"
#include "framework/widgets/UISwitch.h"
#include "screens/shell/buttons/TrainingRecordButtonEvent.h"

#include "core/PlayerConfigureScriptableObject.h"
#include "core/URIListScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/Reachability.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBuilder.h"

#include "support/LogCapture.h"
#include "support/RecordingBridge.h"
#include "support/ScratchFolder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ui = engine::ui;
using KORVANTIS_UIPackage::UISwitch;

// GoogleTest constructs a fresh fixture for each test, so events starts empty and a whole-vector
// comparison also catches surplus reports.
class WidgetsTest : public support::UiFixture {
protected:
    // A 200-wide switch with an 80-wide knob; setup runs before its first frame.
    UISwitch& MakeSwitch(bool status, const std::function<void(UISwitch&)>& beforeFirstFrame = {}) {
        auto& scene = NewScene();
        auto& canvas = ui::MakeCanvas(scene, "Canvas");
        auto& background = ui::MakeImage(canvas, "Switch", {100, 100, 200, 80});
        auto& knob = ui::MakeImage(background, "Knob", {0, 0, 80, 80});
        auto& toggle = background.gameObject().AddComponent<UISwitch>();
        toggle._Status = status;
        toggle.imageBackground = &background;
        toggle.imageKnob = &knob;
        // Attached before beforeFirstFrame runs, so an event raised by that setup would be
        // recorded as well.
        toggle.OnSwitchStatusUpdated.AddListener([this](bool on) { events.push_back(on); });
        if (beforeFirstFrame) beforeFirstFrame(toggle);
        return toggle;
    }
    // The knob rests at 0 when off and at 120 when on: the 200-wide background less the 80-wide
    // knob.
    float KnobX(const UISwitch& s) const { return s.imageKnob->rectTransform()->anchoredPosition().x; }

    std::vector<bool> events;
};

TEST_F(WidgetsTest, SwitchChangesStateAtTheEndOfItsAnimationAndReportsIt) {
    auto& s = MakeSwitch(false);
    RunFrames(60);
    EXPECT_TRUE(events.empty()); // the first-frame redraw is silent
    s.SetOn();
    // Two frames leave the animation unfinished, so the old status here proves that the change
    // comes at its end and not inside SetOn.
    RunFrames(2);
    EXPECT_FALSE(s.Status());
    ASSERT_TRUE(RunUntil([&] { return !s.IsAnimating(); }));
    EXPECT_TRUE(s.Status());
    EXPECT_FLOAT_EQ(KnobX(s), 120);
    EXPECT_EQ(events, std::vector<bool>{true});
    s.SetOffWithOutNotification();
    ASSERT_TRUE(RunUntil([&] { return !s.IsAnimating(); }));
    EXPECT_FALSE(s.Status());
    EXPECT_FLOAT_EQ(KnobX(s), 0);
    // Still the single entry from SetOn: the silent variant moved the knob and the status but
    // added no false.
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(WidgetsTest, SwitchRestoredBeforeItsFirstFrameStaysRestoredWithoutEvent) {
    // MakeSwitch has already set _Status to false when this call runs. The 120 frames that follow
    // give the first redraw time to put the old state back, if it were going to.
    auto& s = MakeSwitch(false, [](UISwitch& s) { s.SetOnWithOutNotification(); });
    RunFrames(120);
    EXPECT_TRUE(s.Status());
    EXPECT_FLOAT_EQ(KnobX(s), 120);
    EXPECT_TRUE(events.empty());
}

TEST_F(WidgetsTest, QuickSecondTapReversesTheFirst) {
    support::LogCapture log;
    auto& s = MakeSwitch(true);
    RunFrames(60);
    s.OnPointerClick({});
    RunFrames(3);
    // Three frames in, the move to off is still under way. The second tap turns it round, so only
    // the final true is reported and no false precedes it.
    s.OnPointerClick({});
    ASSERT_TRUE(RunUntil([&] { return !s.IsAnimating(); }));
    EXPECT_TRUE(s.Status());
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "OnPointerClick"));
}

TEST_F(WidgetsTest, InvertedToggleRelaysTheNegationAndTheTurnOn) {
    auto& scene = NewScene();
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    auto& toggle = ui::MakeToggle(canvas, "Toggle", "", {0, 0, 200, 100});
    auto& relay = toggle.gameObject().AddComponent<MainApplication::InvertedToggleEvent>();
    std::vector<std::string> seen;
    relay.onValueChangedInverse.AddListener(
        [&](bool value) { seen.push_back(value ? "inverse on" : "inverse off"); });
    relay.onValueToggleIsOn.AddListener([&] { seen.push_back("is on"); });
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // Switching the object off and on must neither emit anything nor subscribe twice; a doubled
    // subscription would show as a repeated last pair in seen.
    relay.gameObject().SetActive(false);
    relay.gameObject().SetActive(true);
    toggle.SetIsOn(true);
    // Turning on gives "is on" and then "inverse off", turning off gives "inverse on" alone, and
    // the last turn on repeats the first pair.
    EXPECT_EQ(seen, (std::vector<std::string>{"is on", "inverse off", "inverse on", "is on", "inverse off"}));
}

TEST_F(WidgetsTest, CanvasMatchFollowsTheDeviceAndReportsAMissingScalerOnce) {
    auto& scene = NewScene();
    auto& canvas = ui::MakeCanvas(scene, "Canvas");
    auto* scaler = canvas.gameObject().GetComponent<ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // Starts away from the expected 0, so the later check passes only if the handler wrote the
    // value.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas.gameObject().AddComponent<MainApplication::CanvasMatchHandler>();
    RunFrames(2);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0); // the headless screen is 4:3, a tablet

    support::LogCapture log;
    auto& bare = scene.CreateRoot("Bare").AddComponent<MainApplication::CanvasMatchHandler>();
    // Thirty frames with exactly one error show that the missing canvas is not reported again on
    // each frame.
    RunFrames(30);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Canvas component is required"});
    (void)bare;
}

TEST_F(WidgetsTest, TrainingRecordOpensTheProfilePageOnlyWithNetworkAndPlayer) {
    support::ScratchFolder folder;
    engine::StoredPreferences::Open(folder / "prefs.json");
    support::RecordingBridge bridge;
    auto& object = NewScene().CreateRoot("Record");
    auto& button = object.AddComponent<Common::ButtonEvents::TrainingRecordButtonEvent>();
    PlayerConfigureScriptableObject configure;
    URIListScriptableObject uris;
    uris.elements.push_back({"profile", "GetMemberProfile", "https://example.test/profile"});
    configure.LoginMode = SystemUtility::LoginMode::Account;
    configure.SetIsLoginIn(true);
    button.playerConfigure = &configure;
    button.URIList = &uris;

    // Three clicks follow: online without a player, online with one, and offline with one. Only
    // the middle click may reach the bridge.
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::ReachableViaLocalAreaNetwork);
    {
        support::LogCapture log;
        button.OnButtonTrainingRecordClicked();
        EXPECT_TRUE(log.HasError("沒有目前的玩家"));
    }
    Player player;
    player.member_id = "7";
    player.area_member_id = " 12 ";
    configure.SetCurrentPlayer(player);
    button.OnButtonTrainingRecordClicked();
    engine::net::Reachability::SetOverride(engine::net::NetworkReachability::NotReachable);
    button.OnButtonTrainingRecordClicked();
    // The override is static and would outlast this test, so it is lifted here.
    engine::net::Reachability::SetOverride(std::nullopt);
    const auto opened = bridge.CallsTo("OpenWebViewWith");
    // Stops the test on a wrong count, because the next line indexes the first call.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments, std::vector<std::string>{"https://example.test/profile/MTI/pellora/tw"});
    engine::StoredPreferences::Close();
}

} // namespace
