#include "core/ButtonClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "support/UiFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class ButtonClickSoundTest : public support::UiFixture {
protected:
    // The app's click sound in a services scene of its own, as the persistent scene holds it.
    ButtonClickSound& MakeClickSound() {
        auto& object = NewScene("Services").CreateRoot("ButtonClickSound");
        auto& sound = object.AddComponent<ButtonClickSound>();
        sound.audioSource = &object.AddComponent<AudioSource>();
        sound.clip = &clip;
        return sound;
    }

    AudioClip clip{"Button", 0.1f, std::nullopt, std::nullopt};
};
} // namespace

// Every tapped button clicks once, in any scene; a press that answered sounds its answer instead, and a
// button that takes no tap makes no sound.
TEST_F(ButtonClickSoundTest, ClicksOnEveryTappedButtonButNotOverAnAnswer) {
    auto& sound = MakeClickSound();

    Scene& screen = NewScene("Screen");
    auto& canvas = ui::MakeCanvas(screen, "Canvas");
    auto& plain = ui::MakeButton(canvas, "Plain", "OK", {100, 100, 400, 160});
    auto& answer = ui::MakeButton(canvas, "Answer", "A", {100, 400, 400, 160});
    answer.onClick.AddListener([] { ButtonClickSound::NoteAnswerSound(); });
    auto& off = ui::MakeButton(canvas, "Off", "-", {100, 700, 400, 160});
    off.SetInteractable(false);
    RunFrames(1);

    ui::EventSystem::Tap(plain.gameObject());
    EXPECT_EQ(sound.clicksPlayed(), 1);
    ui::EventSystem::Tap(answer.gameObject());
    EXPECT_EQ(sound.clicksPlayed(), 1);
    ui::EventSystem::Tap(off.gameObject());
    EXPECT_EQ(sound.clicksPlayed(), 1);
    RunFrames(1);
    ui::EventSystem::Tap(plain.gameObject());
    EXPECT_EQ(sound.clicksPlayed(), 2);
}

// A tap that changes a toggle, opens a list or moves a slider clicks like a button; a tap that changes
// nothing does not (the chosen toggle of a group that must keep one on, a slider tapped where it stands).
TEST_F(ButtonClickSoundTest, ClicksWhenATapChangesAToggleASliderOrOpensAList) {
    auto& sound = MakeClickSound();

    Scene& screen = NewScene("Screen");
    auto& canvas = ui::MakeCanvas(screen, "Canvas");
    auto& group = ui::MakeToggleGroup(canvas, "Group", {0, 0, 0, 0}, false);
    auto& yes = ui::MakeToggle(canvas, "Yes", "Yes", {100, 100, 400, 160}, &group);
    auto& no = ui::MakeToggle(canvas, "No", "No", {600, 100, 400, 160}, &group);
    auto& list = ui::MakeDropdown(canvas, "List", {100, 400, 400, 120});
    list.AddOptions({"1", "2"});
    auto& slider = ui::MakeSlider(canvas, "Slider", {100, 700, 800, 120}, 0, 10, 0);
    RunFrames(1);

    const struct {
        GameObject* tapped;
        int clicks;
    } taps[] = {
        {&yes.gameObject(), 1}, {&yes.gameObject(), 1}, {&no.gameObject(), 2}, {&list.gameObject(), 3}};
    for (const auto& tap : taps) {
        ui::EventSystem::Tap(*tap.tapped);
        EXPECT_EQ(sound.clicksPlayed(), tap.clicks) << tap.tapped->name();
    }
    ui::EventSystem::Click(1024, 1400); // closes the list
    const int beforeSlider = sound.clicksPlayed();
    // The slider is pressed at its middle (from 0 to 5), then again where it stands.
    for (int press = 0; press < 2; ++press) {
        ui::EventSystem::PointerDown(500, 760);
        ui::EventSystem::PointerUp(500, 760);
    }
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(sound.clicksPlayed(), beforeSlider + 1);
}
