/*
 * Drives an Animator on one object and checks which state it is in, when its events fire and how
 * its parameters steer it. Most tests add states, start one with Play, a trigger or the default,
 * and then let time pass. RunFrames and RunSeconds go through the engine's frames, whereas a
 * direct Advance moves the animator alone by an exact amount. Events reach the receivers on the
 * same object, where recorded methods note the game time of their calls. Error checks read a
 * LogCapture, which must exist before the calls whose messages it counts.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace engine;
using ::testing::ElementsAre;

namespace {

// The tolerance for event times: the animator moves once a frame, so an event may be noticed up to
// one frame after its exact moment. The frame counts below rely on the same step, 24 frames making
// 0.4 s.
constexpr double kFrame = 1.0 / 60.0;

// A receiver written as an app component would be: it takes only the methods it has.
class MoraReceiver : public ComponentT<MoraReceiver>, public IAnimationEventReceiver {
public:
    // Refuses other names with false, so an event that no component accepts still counts as having
    // no receiver.
    bool ReceiveAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != "MoraAnimationEvent") return false;
        ++calls;
        return true;
    }
    int calls = 0;
};

class AnimatorTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = &GameObject::Create("Mora");
        animator = &object->AddComponent<Animator>();
        methods = &object->AddComponent<AnimationEventMethods>();
    }

    // Records the scaled game time of each call of the named method.
    void Record(const std::string& method) {
        // The name is captured by value because the handler runs long after this call. Recording a
        // name again must replace its handler: the speed cases record "Begin" six times and still
        // expect one call per case.
        methods->Add(method, [this, method] { calls[method].push_back(Time::time()); });
    }

    GameObject* object = nullptr;
    Animator* animator = nullptr;
    AnimationEventMethods* methods = nullptr;
    std::map<std::string, std::vector<double>> calls;
};

TEST_F(AnimatorTest, EventsFireOnceAtTheirNormalizedTimesAtAnySpeedAndAcrossAPause) {
    struct Case {
        const char* label;
        float speedParameter;
        float animatorSpeed;
        int framesBeforePause; // -1: no pause
    };
    // With a pause, the frames before it place the stop: 24 frames at rate 1 reach 0.4, between
    // two events, while 15 frames at rate 2 reach 0.5, right on "Middle", where a repeated or lost
    // call would show.
    const Case cases[] = {
        {"speed 1", 1, 1, -1},          {"Speed 2", 2, 1, -1},       {"Speed 0.5", 0.5f, 1, -1},
        {"animator speed 2", 1, 2, -1}, {"paused at 0.4", 1, 1, 24}, {"Speed 2 paused at 0.5", 2, 1, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one animator, so the label doubles as a state name that must be unique.
        animator->AddState(c.label, 1.0f).AddEvent("Begin", 0).AddEvent("Middle", 0.5f).AddEvent("End", 1);
        calls.clear();
        for (const char* method : {"Begin", "Middle", "End"})
            Record(method);
        animator->SetFloat("Speed", c.speedParameter);
        animator->SetSpeed(c.animatorSpeed);
        animator->Play(c.label, 0, 0);
        // Read after Play and before the first frame, so it is the moment at which the state
        // stands at 0.
        const double start = Time::time();

        if (c.framesBeforePause >= 0) {
            RunFrames(c.framesBeforePause);
            // A zero time scale also halts Time::time(), so the 90 frames of the pause add nothing
            // to the recorded times and the expected times need no term for it.
            Time::SetTimeScale(0);
            const float frozen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            RunFrames(90);
            EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen);
            Time::SetTimeScale(1);
        }
        // The slowest case needs 2 s to reach its end; the rest of the time would reveal an event
        // that fires again after it.
        RunSeconds(3);

        const double rate = c.speedParameter * c.animatorSpeed;
        const std::map<std::string, double> at{{"Begin", 0.0}, {"Middle", 0.5}, {"End", 1.0}};
        for (const auto& [method, normalized] : at) {
            SCOPED_TRACE(method);
            ASSERT_EQ(calls[method].size(), 1u);
            // At Speed 0.5 the rate is 0.5, so "Middle" is due 0.5 / 0.5 = 1 s after the start and
            // "End" 2 s after it. The 1e-9 below only absorbs rounding in the summed frame times.
            const double expected = start + normalized / rate;
            EXPECT_GE(calls[method][0], expected - 1e-9);
            EXPECT_LE(calls[method][0], expected + kFrame + 1e-9);
        }
        EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    }
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOncePerPass) {
    struct Case {
        float speed;
        double seconds;
        std::size_t quarterCalls;
        std::size_t endCalls;
    };
    // A 1 s loop: "Quarter" at 0.25 and "End" at 1 of every pass.
    const Case cases[] = {{1, 2.9, 3, 2}, {2, 2.9, 6, 5}, {0.5f, 2.9, 2, 1}};
    // The expected counts follow from the passes made. Speed 2 covers 2.9 * 2 = 5.8 passes:
    // "Quarter" is met at 0.25 to 5.25, six times, and "End" at 1 to 5, five times. The run stops
    // well away from either event, so one frame more or less cannot change a count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        const std::string name = "Loop" + std::to_string(c.speed);
        animator->AddState(name, 1.0f).Looping().AddEvent("Quarter", 0.25f).AddEvent("End", 1);
        calls.clear();
        Record("Quarter");
        Record("End");
        animator->SetFloat("Speed", c.speed);
        animator->Play(name, 0, 0);
        RunSeconds(c.seconds);
        EXPECT_EQ(calls["Quarter"].size(), c.quarterCalls);
        EXPECT_EQ(calls["End"].size(), c.endCalls);
        // For a loop, normalizedTime keeps counting whole passes instead of wrapping to 0..1, so
        // speed 2 ends near 5.8. The tolerance is two frames of progress at that speed.
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.seconds * c.speed,
                    2 * kFrame * c.speed);
    }
}

TEST_F(AnimatorTest, PlaybackRateMultipliesAnimatorStateAndSpeedParameter) {
    struct Case {
        const char* label;
        float animatorSpeed;
        float stateSpeed;
        float speedParameter;
        bool usesSpeedParameter;
        float expectedAfterHalfSecond;
    };
    // The states last 2 s, so half a second gives 0.5 * rate / 2. For "all three" the rate is 2 *
    // 1.5 * 2 = 6 and the result 1.5, which is past 1 because the states loop. A negative product
    // counts as 0 and does not play backwards.
    const Case cases[] = {
        {"defaults", 1, 1, 1, true, 0.25f},
        {"Speed 2", 1, 1, 2, true, 0.5f},
        {"all three", 2, 1.5f, 2, true, 1.5f},
        {"state ignores Speed", 1, 1, 2, false, 0.25f},
        {"negative counts as stopped", -1, 1, 1, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto& state = animator->AddState(c.label, 2.0f).Looping();
        state.speed = c.stateSpeed;
        // An empty parameter name detaches the state from "Speed"; the parameter keeps its value
        // but no longer scales this state.
        if (!c.usesSpeedParameter) state.speedParameter.clear();
        animator->SetSpeed(c.animatorSpeed);
        animator->SetFloat("Speed", c.speedParameter);
        animator->Play(c.label, 0, 0);
        // Advancing by hand gives exactly half a second, free of frame rounding, which allows the
        // tight tolerance.
        animator->Advance(0.5);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, c.expectedAfterHalfSecond, 1e-5);
        EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), c.speedParameter);
    }
}

TEST_F(AnimatorTest, PlayKeepsTheCurrentStateUnlessGivenATimeAndFindsTheLayer) {
    animator->AddState("Idle", 1.0f).Looping();
    animator->AddState("Swap", 1.0f);
    // AddLayer returns the index that AddState takes to put a state on that layer; without it,
    // states go to layer 0.
    const int light = animator->AddLayer("Light");
    animator->AddState("Off", 1.0f, light);
    animator->AddState("BottleLightFade", 1.0f, light);

    // The first state added to a layer is its default and is current before any Play or frame.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(light).IsName("Off"));

    animator->Play("Swap");
    animator->Advance(0.5);
    // Without a time, playing the current state again is no restart, so 0.5 stays. Giving a time,
    // as in the next Play, moves the state there even though it is already current.
    animator->Play("Swap");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6) << "kept";
    animator->Play("Swap", 0, 0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6) << "restarted";

    // Layer -1 means that the layer is found by the state's name.
    animator->Play("BottleLightFade", -1, 0);
    const auto info = animator->GetCurrentAnimatorStateInfo(light);
    EXPECT_TRUE(info.IsName("BottleLightFade"));
    // A name may carry its layer as a prefix, and then the layer has to match as well.
    EXPECT_TRUE(info.IsName("Light.BottleLightFade"));
    EXPECT_FALSE(info.IsName("Base Layer.BottleLightFade"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Swap")) << "other layer untouched";

    support::LogCapture log;
    // The state exists, but not on layer 0, so this is the first error. "Missing" gives the
    // second, and its repeat is silent.
    animator->Play("BottleLightFade", 0);
    animator->Play("Missing");
    animator->Play("Missing");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Swap"));
    EXPECT_TRUE(log.HasError("cannot play \"Missing\""));
    EXPECT_EQ(log.errors().size(), 2u) << "each unknown name once";
}

TEST_F(AnimatorTest, TriggersBoolsAndNumbersDriveTransitions) {
    // The show/hide animator of a questionnaire element, plus a bool, a float and an int route.
    animator->AddState("Hidden", 0.25f);
    animator->AddState("Display", 0.25f);
    animator->AddState("Walk", 1.0f).Looping();
    animator->AddState("Run", 1.0f).Looping();
    animator->AddState("Level3", 1.0f);
    // No parameter is added by hand in this test: naming one in a transition's condition is enough
    // for the setters to accept it. A transition from any state can be taken whatever state is
    // current, as the later jump from "Level3" to "Hidden" needs.
    animator->AddAnyStateTransition(AnimatorTransition::OnTrigger("Display", "Display"));
    animator->AddAnyStateTransition(AnimatorTransition::OnTrigger("Hidden", "Hidden"));
    animator->AddTransition("Display", AnimatorTransition::OnBool("Walk", "Moving", true));
    animator->AddTransition("Walk",
                            AnimatorTransition{"Run", {{AnimatorCondition::Mode::Greater, "Pace", 1.5f}}});
    animator->AddTransition("Run",
                            AnimatorTransition{"Level3", {{AnimatorCondition::Mode::Equals, "Level", 3}}});

    // Transitions are taken while a frame runs, not inside the setters, so a frame must pass
    // before the new state can be read.
    auto stateAfterFrame = [&] {
        RunFrames(1);
        return animator->GetCurrentAnimatorStateInfo(0).name;
    };
    EXPECT_EQ(stateAfterFrame(), "Hidden");
    animator->SetTrigger("Display");
    EXPECT_EQ(stateAfterFrame(), "Display");
    EXPECT_FALSE(animator->GetBool("Display")) << "the transition used the trigger up";
    EXPECT_EQ(stateAfterFrame(), "Display") << "no second restart";

    animator->SetBool("Moving", true);
    EXPECT_EQ(stateAfterFrame(), "Walk");
    // Greater is strict: 1.5 does not pass a threshold of 1.5, but 2 does.
    animator->SetFloat("Pace", 1.5f);
    EXPECT_EQ(stateAfterFrame(), "Walk") << "not above the threshold";
    animator->SetFloat("Pace", 2);
    EXPECT_EQ(stateAfterFrame(), "Run");
    animator->SetInteger("Level", 2);
    EXPECT_EQ(stateAfterFrame(), "Run");
    animator->SetInteger("Level", 3);
    EXPECT_EQ(stateAfterFrame(), "Level3");

    animator->SetTrigger("Hidden");
    // No frame runs between setting and resetting, so the transition never sees the trigger.
    animator->ResetTrigger("Hidden");
    EXPECT_EQ(stateAfterFrame(), "Level3") << "a reset trigger does nothing";
    animator->SetTrigger("Hidden");
    EXPECT_EQ(stateAfterFrame(), "Hidden");
}

TEST_F(AnimatorTest, ExitTimeTransitionFiresTheEndEventThenMovesOn) {
    animator->AddState("Appear", 0.5f)
        .AddEvent("Appeared", 1)
        .AddTransition(AnimatorTransition::AtExitTime("Prompt"));
    animator->AddState("Prompt", 1.0f).Looping().WithClip("PromptBlink");
    Record("Appeared");
    // Stops half a frame before the 0.5 s end, where "Appear" must still be current; the two
    // frames after it are sure to cross the end.
    RunSeconds(0.5 - kFrame / 2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Appear"));
    RunFrames(2);
    // The event sits at the very time at which the state is left, so it must fire before the
    // transition moves on or it would be lost.
    EXPECT_EQ(calls["Appeared"].size(), 1u);
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Prompt"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // The clip name comes from WithClip and differs from the state's name, which shows that the
    // two are kept apart.
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "PromptBlink");
}

TEST_F(AnimatorTest, AnEventHandlerMayPlayTheNextStateAndEachSwapEndsOnce) {
    // A chain like the treasure-chest swaps: every swap's end event starts the next swap.
    for (const char* swap : {"TreasureChest0To1", "TreasureChest1To2"})
        animator->AddState(swap, 0.5f).AddEvent("TreasureChestAnimationEvent", 1).AddEvent("Late", 1);
    // The last two entries name the same state, so the handler restarts the state that is just
    // ending; its end event must fire again for the new pass.
    const std::vector<std::string> chain{"TreasureChest0To1", "TreasureChest1To2", "TreasureChest1To2"};
    std::size_t next = 0;
    std::vector<std::string> ended;
    methods->Add("TreasureChestAnimationEvent", [&] {
        // The name is read before Play, which would already make the next state current.
        ended.push_back(animator->GetCurrentAnimatorStateInfo(0).name);
        // The first Play below leaves next at 1, and two handler calls raise it to 3. The third
        // call finds the chain used up and plays nothing.
        if (next < chain.size()) animator->Play(chain[next++], 0, 0);
    });
    int late = 0;
    // "Late" shares time 1 with the chain event but was added after it. The first two ends switch
    // state before its turn, so it runs on the third alone.
    methods->Add("Late", [&] { ++late; });
    animator->SetFloat("Speed", 2);
    animator->Play(chain[next++], 0, 0);
    // At speed 2 a swap of 0.5 s takes 0.25 s, so the three swaps need 0.75 s.
    RunSeconds(2);
    EXPECT_THAT(ended, ElementsAre("TreasureChest0To1", "TreasureChest1To2", "TreasureChest1To2"));
    EXPECT_EQ(late, 1) << "events after a state change in a handler are dropped, except on the last swap";
}

TEST_F(AnimatorTest, EveryReceiverOnTheObjectIsOfferedTheEventAndAMissingOneIsLoggedOnce) {
    auto& mora = object->AddComponent<MoraReceiver>();
    int relayed = 0;
    methods->Add("MoraAnimationEvent", [&] { ++relayed; });
    // Events may be added out of time order: "Nobody" at 0.2 is due before the event at 0.6.
    animator->AddState("MoraAnimation", 0.5f).AddEvent("MoraAnimationEvent", 0.6f).AddEvent("Nobody", 0.2f);
    support::LogCapture log;
    // The default state starts by itself, and 0.6 s covers its 0.5 s once. Play then gives a
    // second pass, so both receivers count 2, while the unheard event, due twice, is logged once.
    RunSeconds(0.6);
    animator->Play("MoraAnimation", 0, 0);
    RunSeconds(0.6);
    EXPECT_EQ(mora.calls, 2);
    EXPECT_EQ(relayed, 2);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.HasError("animation event \"Nobody\" of state \"MoraAnimation\" has no receiver"));
}

TEST_F(AnimatorTest, DisablingReturnsToTheDefaultStateUnlessKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        auto& target = GameObject::Create(keep ? "Kept" : "Reset");
        auto& a = target.AddComponent<Animator>();
        a.AddState("Default", 1.0f);
        a.AddState("Fade", 1.0f);
        a.AddTransition("Default", AnimatorTransition::OnBool("Fade", "Faded", true));
        a.SetKeepAnimatorStateOnDisable(keep);
        a.SetBool("Faded", true);
        a.SetFloat("Speed", 3);
        RunFrames(2);
        ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Fade"));
        a.SetBool("Faded", false);
        a.SetBool("Faded", true);
        // No frame runs between the switch-off and the checks, so they see what disabling left
        // behind and not a transition taken later.
        target.SetActive(false);
        target.SetActive(true);
        EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("Fade"), keep);
        // Without keeping, the parameters return to their defaults along with the state: "Faded"
        // to false and "Speed" from 3 to 1. Were "Faded" left true, the next frame could lead
        // straight back to "Fade".
        EXPECT_EQ(a.GetBool("Faded"), keep);
        EXPECT_FLOAT_EQ(a.GetFloat("Speed"), keep ? 3.0f : 1.0f);
    }
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreReportedAndChangeNothing) {
    animator->AddState("Idle", 1.0f);
    // The default is passed as a number for a bool too; 1 makes "Open" start as true.
    animator->AddParameter("Open", AnimatorParameterType::Bool, 1);
    support::LogCapture log;
    animator->SetTrigger("Dispaly");
    // A float setter does not convert to a bool: if it did, 0 would turn "Open" false and the
    // check below would fail.
    animator->SetFloat("Open", 0.0f);
    animator->SetFloat("Speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    // Reading an unknown parameter gives 0 and logs an error as well.
    EXPECT_EQ(animator->GetInteger("Nothing"), 0);
    EXPECT_TRUE(log.HasError("no trigger parameter \"Dispaly\""));
    EXPECT_TRUE(log.HasError("no float parameter \"Open\""));
    EXPECT_TRUE(log.HasError("no int parameter \"Nothing\""));
    EXPECT_TRUE(log.HasError("float parameter \"Speed\" cannot be set to a value that is not a number"));
}

} // namespace
