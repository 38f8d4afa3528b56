/*
 * Checks AudioSource through the voices it starts on a recording backend that makes no sound. Play
 * hands the clip, volume, loop flag and group to the backend, and the source then follows that
 * voice: a new Play replaces it, Stop ends it together with the one-shots, and a volume change
 * reaches it at once. Clips that do not loop end as the fixture's frames pass. The remaining tests
 * cover deactivation, a replaced backend and copied objects.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AudioSourceTest : public support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Audio::Reset();
        auto recording = std::make_unique<NullAudioBackend>();
        // Taken before the move, because Audio owns the backend from then on. The pointer is good
        // until another backend is set.
        backend = recording.get();
        Audio::SetBackend(std::move(recording));
        games = Audio::MainMixer().FindGroup("Games");
        object = &GameObject::Create("Music");
        source = &object->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The engine goes down first and the audio state after it, the reverse of SetUp.
        EngineFixture::TearDown();
        Audio::Reset();
    }

    // Needs at least one voice to have been played; an empty list has no last element.
    const NullAudioBackend::Voice& LastVoice() const { return backend->voices().back(); }

    // The clips are members because a source keeps a pointer to its clip, not a copy, so they must
    // outlast its use.
    AudioClip music = AudioClip::FromTone("bgm_game", {220, 2.0f});
    AudioClip ding = AudioClip::FromTone("ding", {880, 0.5f});
    NullAudioBackend* backend = nullptr;
    AudioMixerGroup* games = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayStartsTheClipAgainThroughItsGroupWithItsSettings) {
    source->SetClip(&music);
    source->SetOutputAudioMixerGroup(games);
    source->SetVolume(0.5f);
    source->SetLoop(true);
    source->Play();
    ASSERT_TRUE(source->isPlaying());
    // A copy and not a reference, as the second Play adds a voice and may move the list's storage.
    const auto first = LastVoice();
    EXPECT_EQ(first.clip, "bgm_game");
    EXPECT_EQ(first.group, "Games");
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_TRUE(first.loop);

    source->Play(); // from the beginning, also when already playing
    // The old voice is stopped and a new one started, so one voice plays and not two.
    EXPECT_THAT(backend->stopCalls(), ElementsAre(first.id));
    EXPECT_THAT(backend->PlayingVoices(), ElementsAre(LastVoice().id));

    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(LastVoice().volume, 1.0f) << "clamped and applied at once";
    // Longer than the 2 s clip, so a voice that did not loop would have ended.
    RunSeconds(5);
    EXPECT_TRUE(source->isPlaying()) << "a loop goes on";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthInFrameTime) {
    source->SetClip(&ding);
    source->Play();
    // 0.4 s is short of the 0.5 s clip, and 0.2 s more goes past it.
    RunSeconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndStopEndsThemAll) {
    source->SetClip(&music);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(ding, 0.5f);
    source->PlayOneShot(ding);
    source->Play();
    // Four voices were started and the second Play stopped the first, which leaves the two
    // one-shots and the new clip voice.
    EXPECT_EQ(backend->PlayingVoices().size(), 3u) << "restarting the clip keeps the one-shots";
    // A one-shot's volume is multiplied by the source's: 0.5 * 0.8 = 0.4. Index 1 is still the
    // first one-shot because stopped voices stay in the list.
    EXPECT_FLOAT_EQ(backend->voices()[1].volume, 0.4f);
    source->Stop();
    EXPECT_THAT(backend->PlayingVoices(), IsEmpty());
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakeStartsAgain) {
    source->SetClip(&music);
    source->SetLoop(true);
    // Set after the component was added, so it takes effect when the object is next activated.
    source->SetPlayOnAwake(true);
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);
    EXPECT_THAT(backend->PlayingVoices(), IsEmpty());
}

TEST_F(AudioSourceTest, MixerParametersReachTheBackendAsGroupVolumes) {
    auto& mixer = Audio::MainMixer();
    struct Case {
        const char* parameter;
        float dB;
        const char* group;
        float expectedDb;
    };
    // The rows build on each other: the last one is clamped and leaves "Games" at -80, and
    // "MainApplication" stays at -79.2. The new backend further down must receive exactly these.
    const Case cases[] = {
        {"Games_Volume", -40.0f, "Games", -40.0f},
        {"MainApplication_Volume", -80.0f, "MainApplication", -80.0f},
        {"MainApplication_Volume", -79.2f, "MainApplication", -79.2f},
        {"Master_Volume", 0.0f, "Master", 0.0f},
        {"Games_Volume", -100.0f, "Games", -80.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        ASSERT_TRUE(mixer.SetFloat(c.parameter, c.dB));
        // The fallback of 1 matches no row, so a group the backend has no volume for fails the
        // check.
        EXPECT_FLOAT_EQ(backend->GroupVolumeDb(c.group).value_or(1), c.expectedDb);
    }
    // A new backend starts from the mixer's current values.
    auto fresh = std::make_unique<NullAudioBackend>();
    auto* second = fresh.get();
    Audio::SetBackend(std::move(fresh));
    EXPECT_FLOAT_EQ(second->GroupVolumeDb("Games").value_or(1), -80.0f);
    EXPECT_FLOAT_EQ(second->GroupVolumeDb("MainApplication").value_or(1), -79.2f);
}

TEST_F(AudioSourceTest, VoicesOfAReplacedBackendDoNotCountAndPlayWithoutClipIsLogged) {
    source->SetClip(&music);
    source->SetLoop(true);
    source->Play();
    // The source still remembers a voice of the old backend. That voice must not count as playing,
    // nor be mistaken for one of the new backend's.
    Audio::SetBackend(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    support::LogCapture log;
    // A second source on the same object, which has no clip; its Play logs an error and starts
    // nothing.
    auto& silent = object->AddComponent<AudioSource>();
    silent.Play();
    EXPECT_FALSE(silent.isPlaying());
    EXPECT_TRUE(log.HasError("AudioSource on \"Music\": Play without a clip"));
}

TEST_F(AudioSourceTest, InstantiatedCopyKeepsSettingsButPlaysNothing) {
    source->SetClip(&music);
    source->SetOutputAudioMixerGroup(games);
    source->SetLoop(true);
    source->Play();
    auto& copy = Instantiate(*object);
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    // The copy refers to the same clip and group as the original; neither is duplicated.
    EXPECT_EQ(copied->clip(), &music);
    EXPECT_EQ(copied->outputAudioMixerGroup(), games);
    EXPECT_FALSE(copied->isPlaying());
    // Had the copy taken over the voice as well, this would silence the original.
    copied->Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original's voice alone";
}

} // namespace
