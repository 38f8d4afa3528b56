/*
 * Tests the background music player and its volume fades on a real engine with a virtual clock and
 * an audio backend that produces no sound. StartEngine builds the mixer, the scene and the player,
 * and has to run first in each test because the frame rate decides the size of a fade step. Each
 * volume change is recorded per mixer parameter, so tests can check the whole course of a fade as
 * well as its end. Later tests cover pauses, group routing and a second player appearing.
 */
#include "core/AudioMixerController.h"
#include "core/AudioConfigureScriptableObject.h"
#include "core/FadeMixerGroupExtension.h"
#include "core/GameDataScriptableObject.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// A running engine at the given frame rate with a music player in a loaded scene, and every value the
// player writes to a mixer parameter, per parameter in order.
class MusicPlayerTest : public ::testing::Test {
protected:
    void StartEngine(double framesPerSecond) {
        // Scenes and audio are global state, so both are cleared before anything is registered.
        engine::SceneRegistry::Clear();
        engine::Audio::Reset();
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The plain pointer is taken before ownership moves to Audio, as the tests still need it
        // to look at the voices. It must not be used after Audio is reset.
        backend_ = backend.get();
        engine::Audio::SetBackend(std::move(backend));
        mixer_ = &engine::Audio::AddMixer(engine::AudioMixer::CreateStandard("Main"));
        // Group names are turned into parameter names here, so a change to "Games" is filed under
        // "Games_Volume", the key the tests look up.
        mixer_->groupVolumeChanged.Add([this](const engine::AudioMixerGroup& group, float dB) {
            writes_[group.name() + "_Volume"].push_back(dB);
        });
        sounds_._audioMixerGroup = mixer_->FindGroup("MainApplication");
        sounds_._DefaultAudioClip = &appMusic_;
        // With a virtual clock each frame advances by exactly one over the frame rate, so fade
        // values do not depend on the speed of the machine.
        engine_ = std::make_unique<engine::Engine>(
            engine::EngineOptions{engine::ClockMode::Virtual, framesPerSecond});
        engine::SceneRegistry::Register("Root", [this](engine::Scene& scene) { AddMusicPlayer(scene); });
        engine::SceneManager::LoadScene("Root");
        // The player exists only once the scene has been loaded, so a frame is run before its
        // instance is fetched.
        engine_->RunFrames(1);
        player_ = AudioMixerController::Instance();
        ASSERT_NE(player_, nullptr);
    }

    // Builds the object for both the first scene and the one that brings in a duplicate. The fade
    // length of 2 s set here is what the waiting times in the tests are based on.
    void AddMusicPlayer(engine::Scene& scene) {
        auto& object = scene.CreateRoot("AudioMixerController");
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetLoop(true);
        auto& player = object.AddComponent<AudioMixerController>();
        player.audioMixer = mixer_;
        player.audioSource = &source;
        player.defaultAudioConfigure = &sounds_;
        player.duration = 2.0f;
    }

    void TearDown() override {
        // The engine goes first because its player still points at the mixer, the clips and the
        // sounds. The scene builders, which hold this fixture, are dropped next.
        engine_.reset();
        engine::SceneRegistry::Clear();
        engine::Audio::Reset();
    }

    [[nodiscard]] float Db(const char* parameter) const {
        float dB = 0;
        mixer_->GetFloat(parameter, dB);
        return dB;
    }
    // Gives the clip of the last voice in the backend's list, or an empty string when nothing is
    // playing.
    [[nodiscard]] std::string PlayingClip() const {
        auto playing = backend_->PlayingVoices();
        return playing.empty() ? "" : backend_->FindVoice(playing.back())->clip;
    }

    engine::AudioClip appMusic_ = engine::AudioClip::FromTone("bgm_main", {392, 2});
    engine::AudioClip gameMusic_ = engine::AudioClip::FromTone("bgm_game", {523, 2});
    AudioConfigureScriptableObject sounds_;
    engine::NullAudioBackend* backend_ = nullptr;
    engine::AudioMixer* mixer_ = nullptr;
    std::map<std::string, std::vector<float>> writes_;
    std::unique_ptr<engine::Engine> engine_;
    AudioMixerController* player_ = nullptr;
};

TEST_F(MusicPlayerTest, AFadeOfTwoSecondsInHalfSecondFramesWritesFourValuesEndingAtTheTarget) {
    StartEngine(2.0);
    mixer_->SetFloat("Games_Volume", -80.0f);
    // Drops the value just set by hand, so the record holds only what the fade writes.
    writes_.clear();
    engine_->RunFrames(1);
    player_->StartRoutine(FadeMixerGroupExtension::StartFade(*mixer_, "Games_Volume", 2.0f, 1.0f));
    // At 2 frames per second the fade needs four frames. The two extra ones show that nothing more
    // is written once it has ended.
    engine_->RunFrames(6);
    // Start 10^(-80/20) = 0.0001; volumes 0.25, 0.5, 0.75 and 1 of the way to 1, as (1 - sqrt(v)) x -80 dB.
    const auto start = 0.0001f;
    std::vector<float> expected;
    // For t = 0.25 the volume is 0.250075 with a root of about 0.500075, giving about -39.99 dB.
    // For t = 0.5 the result is about -23.43 dB.
    for (float t : {0.25f, 0.5f, 0.75f, 1.0f})
        expected.push_back((1 - std::sqrt(start + (1 - start) * t)) * -80.0f);
    EXPECT_THAT(writes_["Games_Volume"], Pointwise(FloatNear(0.001f), expected));
    EXPECT_EQ(writes_["Games_Volume"].back(), 0.0f);
}

TEST_F(MusicPlayerTest, SwitchingFromTheAppMusicToAGameSilencesTheAppAndFadesTheGameIn) {
    StartEngine(60.0);
    player_->SetGroupOrDefault(nullptr);
    // An empty parameter and a null clip select the defaults, here MainApplication_Volume and
    // bgm_main.
    player_->StartFadeInWithDefaultOrParameter("", nullptr);
    engine_->RunSeconds(3.0);
    EXPECT_EQ(PlayingClip(), "bgm_main");
    EXPECT_EQ(player_->privousParameter, "MainApplication_Volume");
    EXPECT_EQ(Db("MainApplication_Volume"), 0.0f);

    GameDataScriptableObject game;
    game.trainingType = "bm01";
    game.AudioMixerGroup = mixer_->FindGroup("Games");
    game.BGM = &gameMusic_;
    mixer_->SetFloat("Games_Volume", -80.0f);
    writes_.clear();
    game.InitializeGameSettings();
    // At once: the app's parameter silenced, the game's clip playing through the game group.
    EXPECT_EQ(Db("MainApplication_Volume"), -80.0f);
    EXPECT_EQ(PlayingClip(), "bgm_game");
    EXPECT_EQ(backend_->FindVoice(backend_->PlayingVoices().back())->group, "Games");
    engine_->RunSeconds(1.0);
    // One second into a two-second fade the level must lie strictly between silence and full
    // volume.
    EXPECT_GT(Db("Games_Volume"), -80.0f);
    EXPECT_LT(Db("Games_Volume"), 0.0f);
    engine_->RunSeconds(1.5);
    EXPECT_EQ(Db("Games_Volume"), 0.0f);
    EXPECT_EQ(Db("MainApplication_Volume"), -80.0f);
    EXPECT_EQ(player_->privousParameter, "Games_Volume");
    // A single write shows that the app's music is cut at once rather than faded out, and that
    // nothing touches it afterwards.
    EXPECT_EQ(writes_["MainApplication_Volume"], std::vector<float>{-80.0f});
    const auto& games = writes_["Games_Volume"];
    // The level may only rise during the fade, so a restart or a second fade on the same parameter
    // would show up here.
    EXPECT_TRUE(std::is_sorted(games.begin(), games.end()));
}

TEST_F(MusicPlayerTest, FadingTheSameParameterAgainStartsFromSilenceReadBack) {
    StartEngine(60.0);
    player_->StartFadeInWithDefaultOrParameter("", nullptr);
    engine_->RunSeconds(3.0);
    writes_.clear();
    player_->StartFadeInWithDefaultOrParameter("", nullptr);
    // No frame has run since the call, so both the silence and the first fade step must have been
    // written within it.
    const auto& values = writes_["MainApplication_Volume"];
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values[0], -80.0f);
    // The fade starts from -80 dB read back as 0.0001 (not 0), one 1/60 s step of the 2 s fade on.
    const float start = 0.0001f;
    // The step is 1/120 of the way, so the volume is about 0.00843, its root about 0.0918 and the
    // level about -72.65 dB.
    const float firstStep = start + (1 - start) * (1.0f / 60.0f / 2.0f);
    EXPECT_NEAR(values[1], (1 - std::sqrt(firstStep)) * -80.0f, 0.001f);
    engine_->RunSeconds(3.0);
    EXPECT_EQ(writes_["MainApplication_Volume"].back(), 0.0f);
}

TEST_F(MusicPlayerTest, AFadeStartedDuringAPauseStillEnds) {
    StartEngine(60.0);
    // Scaled time stands still from here on, so the fade can only finish if it counts unscaled
    // time.
    engine::Time::SetTimeScale(0.0f);
    player_->StartFadeInWithDefaultOrParameter("Games_Volume", &gameMusic_);
    engine_->RunSeconds(2.5);
    EXPECT_EQ(Db("Games_Volume"), 0.0f);
    EXPECT_EQ(player_->privousParameter, "Games_Volume");
    // The time scale is global and would otherwise carry over into the next test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MusicPlayerTest, NullGroupRoutesToTheDefaultGroup) {
    StartEngine(60.0);
    auto* source = player_->audioSource;
    // Another group is set first, so the null call has to bring about a real change.
    player_->SetGroupOrDefault(mixer_->FindGroup("Games"));
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer_->FindGroup("Games"));
    player_->SetGroupOrDefault(nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup(), mixer_->FindGroup("MainApplication"));
}

TEST_F(MusicPlayerTest, ASecondMusicPlayerRemovesItselfAndTheFirstKeepsPlaying) {
    StartEngine(60.0);
    player_->StartFadeInWithDefaultOrParameter("", nullptr);
    engine_->RunFrames(2);
    engine::SceneRegistry::Register("Other", [this](engine::Scene& scene) { AddMusicPlayer(scene); });
    engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Additive);
    engine_->RunFrames(2);
    EXPECT_EQ(AudioMixerController::Instance(), player_);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<AudioMixerController>(true).size(), 1u);
    EXPECT_TRUE(player_->audioSource->isPlaying());
    EXPECT_EQ(PlayingClip(), "bgm_main");
    // It lives in the persistent scene, so a single load keeps it.
    engine::SceneManager::LoadScene("Other");
    engine_->RunFrames(2);
    // Loading the scene again also builds another duplicate, which must give way to the first
    // player as well.
    EXPECT_EQ(AudioMixerController::Instance(), player_);
    EXPECT_TRUE(player_->audioSource->isPlaying());
}

} // namespace
