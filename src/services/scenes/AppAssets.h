/*
 * Owns the app's assets and hands them out as raw pointers or references, so what the screens hold
 * is valid only while this object lives. A derived class fills the protected members; the
 * constructor makes just those that have a default, and the rest start empty or null. The getters
 * are const, yet the asset objects behind the pointers can be changed, and a change made through
 * one is seen by every holder.
 */
#pragma once

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "core/AD8QuestionsConfigureScriptableObject.h"
#include "core/AudioConfigureScriptableObject.h"
#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/URIListScriptableObject.h"
#include "services/scenes/DialogSceneDesign.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/audio/AudioClipLibrary.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioMixer;
}

// Every design-time asset of the app, kept for the run; screens hold pointers to them. The app's
// AssetDatabase fills it from the assets folder at start.
class AppAssets {
public:
    static constexpr const char* kGameListConfigGroup = "GameListConfigGroup";
    static constexpr const char* kRecommendedGameListConfigGroup = "RecommendedGameListConfigGroup";

    // A copy's requester would still point at the first object's player configuration and endpoint
    // list.
    AppAssets(const AppAssets&) = delete;
    AppAssets& operator=(const AppAssets&) = delete;

    [[nodiscard]] GameDataScriptableObject* FindGameData(std::string_view tag) const;
    [[nodiscard]] const std::vector<std::unique_ptr<GameDataScriptableObject>>& gameDataAssets() const {
        return gameData_;
    }
    [[nodiscard]] GameListConfigureScriptableObject* FindGameList(std::string_view name) const;
    [[nodiscard]] GameListConfigureGroupScriptableObject* FindGameListGroup(std::string_view name) const;
    // Looked up anew on each call. While no group has the name the result is the empty group, and
    // a reference taken then does not switch over when the real one is added.
    [[nodiscard]] GameListConfigureGroupScriptableObject& GameListConfigGroup() const;
    [[nodiscard]] GameListConfigureGroupScriptableObject& RecommendedGameListConfigGroup() const;
    [[nodiscard]] URIListScriptableObject& URIList() const { return *uriList_; }
    [[nodiscard]] TipConfigureScriptableObject* FindTip(std::string_view name) const;
    [[nodiscard]] const std::vector<std::unique_ptr<TipConfigureScriptableObject>>& tips() const {
        return tips_;
    }
    // Scene builders keep references to these elements, so the vector must not grow or be replaced
    // once they are registered.
    [[nodiscard]] const std::vector<DialogSceneDesign>& dialogScenes() const { return dialogScenes_; }
    // Null when its file could not be read.
    [[nodiscard]] AD8QuestionsConfigureScriptableObject* AD8QuestionsConfigure() const {
        return ad8Questions_.get();
    }
    [[nodiscard]] AudioConfigureScriptableObject& AudioConfigure() const { return *audioConfigure_; }
    [[nodiscard]] const engine::AudioClipLibrary& audioClips() const { return clips_; }
    // Null when the mixer file could not be read.
    [[nodiscard]] engine::AudioMixer* audioMixer() const { return mixer_; }
    [[nodiscard]] float musicFadeDuration() const { return musicFadeDuration_; }
    [[nodiscard]] PlayerConfigureScriptableObject& PlayerConfigure() const { return *playerConfigure_; }
    // The backend client, wired to the player configuration and the endpoint list; every game's
    // settings asset points at it.
    [[nodiscard]] Common::NetworkSourceRequesterScriptableObject& NetworkSourceRequester() const {
        return *networkSourceRequester_;
    }

protected:
    // Protected, so this class serves only as a base, and outside code cannot delete one through
    // an AppAssets pointer.
    AppAssets();
    ~AppAssets();

    engine::AudioClipLibrary clips_;
    // Not owned: nothing here deletes it, and it stays null until a derived class sets it.
    engine::AudioMixer* mixer_ = nullptr;
    float musicFadeDuration_ = 1.0f;
    std::unique_ptr<AudioConfigureScriptableObject> audioConfigure_;
    std::unique_ptr<PlayerConfigureScriptableObject> playerConfigure_;
    std::vector<std::unique_ptr<GameDataScriptableObject>> gameData_;
    std::vector<std::unique_ptr<GameListConfigureScriptableObject>> gameLists_;
    std::vector<std::unique_ptr<GameListConfigureGroupScriptableObject>> gameListGroups_;
    // Returned in place of a group that was not found; both fixed getters share this one object.
    std::unique_ptr<GameListConfigureGroupScriptableObject> emptyGroup_;
    std::unique_ptr<URIListScriptableObject> uriList_;
    // Declared after playerConfigure_ and uriList_, which it points to: members are destroyed in
    // reverse order, so it goes before them.
    std::unique_ptr<Common::NetworkSourceRequesterScriptableObject> networkSourceRequester_;
    std::vector<std::unique_ptr<TipConfigureScriptableObject>> tips_;
    std::vector<DialogSceneDesign> dialogScenes_;
    std::unique_ptr<AD8QuestionsConfigureScriptableObject> ad8Questions_;
};
