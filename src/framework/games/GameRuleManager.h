#pragma once

#include "framework/games/LevelRange.h"
#include "framework/games/PressGuard.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameDataScriptableObject;

namespace engine {
class AudioSource;
class GameObject;
class Scene;
} // namespace engine

namespace Common::ButtonEvents {
class BackButtonEvent;
}

namespace Games::Common {

class ITrainingResult;

namespace System {
class IGameSystemUIHandler;
}

// The base of every game's rule manager: it runs one timed session in the game scene. A game adds its
// topics, its answer rule and its view; the session itself lives here: the settings asset found by the
// scene's name, the answer levels, the countdown, guarded and recorded answers, the score, the front
// page and the hand-off to the result scene.
class GameRuleManager : public engine::Component {
public:
    // The difficulty recorded by games without levels.
    static constexpr int kFixedDifficulty = 10;
    // How long the hand-off waits for the result scene's receiver, in real seconds.
    static constexpr double kHandOffSeconds = 10;

    GameDataScriptableObject* gameData = nullptr;
    engine::GameObject* gameSystemUIHandler = nullptr;
    ::Common::ButtonEvents::BackButtonEvent* backButtonEvent = nullptr;
    engine::AudioSource* audioSourceEffect = nullptr;
    engine::DesignEvent<> OnAnswerCorrect;
    engine::DesignEvent<> OnAnswerFault;

    // The bar on gameSystemUIHandler's object, looked up on every read; nullptr when there is none.
    [[nodiscard]] System::IGameSystemUIHandler* systemUIHandler() const;
    [[nodiscard]] bool IsAllowAutoUpgrade() const { return true; }

    [[nodiscard]] int fraction() const { return fraction_; }
    [[nodiscard]] double timestamp() const { return timestamp_; }
    [[nodiscard]] int currentLevel() const { return currentLevel_; }
    [[nodiscard]] bool isAnswer() const { return isAnswer_; }
    // False when the scene came without its asset or its bar and is on its way back to "Root".
    [[nodiscard]] bool isSessionReady() const { return ready_; }

    // The creation step: the asset lookup, a fresh session in the asset, then the game's OnCreate.
    void Awake() final;

    // The countdown of the session's minutes with StopGame as its time-out; games that show their first
    // topic at once do it after calling this.
    virtual void StartGame();
    // The time-out; games with a last step do it, then call this.
    virtual void StopGame();
    // Hands the asset to the result scene, which then replaces the game scene.
    void ChangeCommentScene();
    void ResetTimestamp();

protected:
    // The game's own creation step.
    virtual void OnCreate() = 0;
    // The front page outside coach mode: back to the guide scene.
    virtual void OnSubclassExcution();
    void OnFontPageButtonClicked();

    // Opens the session at the guide's level, clamped into the asset's range.
    void OpenLevelSession();
    // Opens the session of a game without levels (difficulty 10).
    void OpenFixedLevelSession();
    // Gives the bar this manager's front-page action; the bar binds it at its first frame.
    void HookFrontPage();

    // The guard before judging: the topic not yet answered (when the game locks topics), time left,
    // the game not paused, the session not being left. Logs why an answer is refused.
    [[nodiscard]] bool AcceptAnswer() const;
    // As above, after the game's own test that its topic is open yet, which logs the game's message.
    [[nodiscard]] bool AcceptAnswer(bool topicOpen, std::string_view notOpenMessage) const;
    void SetAnswered(bool answered) { isAnswer_ = answered; }
    // Records one answer at the level in force, measured from the timestamp, and shows the score.
    void FreshPlayerScoreData(bool isCorrect, int score);
    // As above at a level of the game's choosing.
    void RecordAnswer(int difficulty, bool isCorrect, int score);
    [[nodiscard]] int recordingLevel() const { return levels_ ? currentLevel_ : kFixedDifficulty; }

    [[nodiscard]] LevelRange levelRange() const;
    [[nodiscard]] bool CanRaiseLevel() const;
    // One level up with a new answer level (or the existing one, if asked), while below the top.
    bool RaiseLevel(bool reuseExistingLevel = false);
    [[nodiscard]] bool CanLowerLevel() const;
    // One level down, never below the asset's floor nor level 1, with an answer level as RaiseLevel.
    bool LowerLevel(bool reuseExistingLevel = false);

private:
    bool FindSettingsAsset();
    void MoveLevelTo(int level, bool reuseExistingLevel);
    [[nodiscard]] bool BeginLeaving();
    void EndLeaving() { leaving_.Release(); }
    engine::Routine ReturnToGuide();
    engine::Routine BackToRootScene();
    engine::Routine HandOff(std::vector<std::weak_ptr<const void>> earlierScenes);
    [[nodiscard]] ITrainingResult*
    FindTrainingResult(const std::vector<std::weak_ptr<const void>>& earlierScenes) const;
    void GiveUp(const std::string& why);
    void LeaveForRoot();

    int fraction_ = 0;
    double timestamp_ = 0;
    int currentLevel_ = kFixedDifficulty;
    bool levels_ = false;
    bool isAnswer_ = false;
    bool ready_ = false;
    PressGuard leaving_;
};

} // namespace Games::Common
