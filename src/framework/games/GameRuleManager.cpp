/*
 * Runs a game session from the asset lookup to the move to another scene. Awake prepares the asset
 * and sets ready_, which the later steps test; StartGame starts the countdown, whose end leads to
 * the result scene. Answers pass through AcceptAnswer for permission and RecordAnswer for storage,
 * while the level methods move the difficulty and open its answer list. The time-out and the front
 * page share one leaving guard, so a session leaves by one of them at a time.
 */
#include "framework/games/GameRuleManager.h"

#include "framework/games/AnswerRecorder.h"
#include "framework/games/GameDataLookup.h"
#include "framework/games/IGameSystemUIHandler.h"
#include "framework/games/ITrainingResult.h"
#include "framework/games/RootReturn.h"

#include "core/CoachMode.h"
#include "core/GameDataScriptableObject.h"
#include "core/GameListElement.h"
#include "services/scenes/BackButtonEvent.h"
#include "services/scenes/ChangeSceneManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Games::Common {

namespace {

std::string SceneNameOf(const engine::Component& component) {
    const auto* scene = component.gameObject().scene();
    return scene ? scene->name() : std::string();
}

// Two weak pointers are equal when neither orders before the other, which compares their control
// blocks. This still works after a scene is gone, when lock() would give null for both, and a new
// scene at a reused address is not mistaken for the old one.
bool SameLifetime(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

System::IGameSystemUIHandler* GameRuleManager::systemUIHandler() const {
    return gameSystemUIHandler ? gameSystemUIHandler->GetComponent<System::IGameSystemUIHandler>() : nullptr;
}

void GameRuleManager::Awake() {
    if (!FindSettingsAsset()) return;
    // Checked before the training data is reset, so a scene without a system bar leaves the
    // asset's data untouched.
    if (!systemUIHandler()) {
        GiveUp("遊戲場景 " + SceneNameOf(*this) + " 沒有系統列，返回 Root");
        return;
    }
    gameData->InitializeGameTrainingData();
    // Set before OnCreate, so that the game's own step may already call StartGame, which tests it.
    ready_ = true;
    OnCreate();
}

bool GameRuleManager::FindSettingsAsset() {
    const std::string sceneName = SceneNameOf(*this);
    if (const GameListElement* match = GameDataLookup::FindInConfiguration(sceneName);
        match && match->GameData) {
        gameData = match->GameData;
        // The effect source is routed only when the lists supply the asset; with an asset assigned
        // beforehand the source keeps its mixer group.
        if (audioSourceEffect) audioSourceEffect->SetOutputAudioMixerGroup(gameData->AudioMixerGroup);
    }
    if (gameData) return true;
    GiveUp("找不到遊戲場景 " + sceneName + " 的遊戲設定資料，返回 Root");
    return false;
}

void GameRuleManager::StartGame() {
    auto* bar = systemUIHandler();
    if (!ready_ || !bar) return;
    bar->StartGameCountdown(System::Duration(gameData->limitTime()), [this] { StopGame(); });
}

void GameRuleManager::StopGame() {
    ChangeCommentScene();
}

void GameRuleManager::ChangeCommentScene() {
    // The order matters: an unready manager must not take the guard.
    if (!ready_ || !BeginLeaving()) return;
    // Noted before the change starts, so a result scene left from an earlier session is not taken
    // for the new one.
    std::vector<std::weak_ptr<const void>> earlierScenes;
    for (const auto* scene : engine::SceneManager::loadedScenes())
        if (scene->name() == gameData->commentSceneName) earlierScenes.push_back(scene->lifetime());
    // Started before the change because the change takes its handle; it then polls until the new
    // scene appears.
    const auto handOff = StartRoutine(HandOff(std::move(earlierScenes)));
    StartRoutine(
        ChangeSceneManager::StartChangeScene(gameData->commentSceneName, gameData->trainingType, handOff));
}

// The list is taken by value, so it lives in the coroutine and survives its waits; a reference
// would dangle once ChangeCommentScene returns.
engine::Routine GameRuleManager::HandOff(std::vector<std::weak_ptr<const void>> earlierScenes) {
    // Real time: a pause pressed after the time-out must not hold the hand-off for ever.
    const double giveUpAt = engine::Time::unscaledTime() + kHandOffSeconds;
    engine::Ref<ITrainingResult> result;
    // Polled by hand, once a frame: this routine may be destroyed while it waits.
    while (!(result = FindTrainingResult(earlierScenes)) && engine::Time::unscaledTime() < giveUpAt)
        co_await engine::NextFrame{};
    if (!result) {
        GiveUp("結果場景 " + gameData->commentSceneName + " 沒有 ITrainingResult，返回 Root");
        co_return;
    }
    result->InjectGameData(gameData);
    // Injection may take effect later, so this waits until the result reports an asset. Both waits
    // share one deadline: time spent finding the result is not available here.
    while (result && result->GameData() == nullptr && engine::Time::unscaledTime() < giveUpAt)
        co_await engine::NextFrame{};
    if (!result || result->GameData() == nullptr)
        GiveUp("結果場景 " + gameData->commentSceneName + " 沒有收下遊戲設定資料，返回 Root");
}

ITrainingResult*
GameRuleManager::FindTrainingResult(const std::vector<std::weak_ptr<const void>>& earlierScenes) const {
    for (const auto* scene : engine::SceneManager::loadedScenes()) {
        // A scene can be listed while it is still loading, so it is passed over until a later
        // frame.
        if (scene->name() != gameData->commentSceneName || !scene->isLoaded()) continue;
        const auto sceneLife = scene->lifetime();
        if (std::any_of(earlierScenes.begin(), earlierScenes.end(),
                        [&sceneLife](const auto& earlier) { return SameLifetime(earlier, sceneLife); }))
            continue;
        for (const auto* root : scene->GetRootGameObjects()) {
            for (auto* candidate : root->GetComponentsInChildren<ITrainingResult>()) {
                // The interface itself says nothing about being enabled or destroyed, so the
                // candidate is cast across to its component. One that is not a component is
                // skipped.
                const auto* component = dynamic_cast<const engine::Component*>(candidate);
                if (!component || !component->isActiveAndEnabled() || component->isDestroyed()) continue;
                return candidate;
            }
        }
    }
    return nullptr;
}

// Starts the clock for the next answer: stamped at 12.0 and answered at 15.5, the answer is stored
// with 3.5 seconds.
void GameRuleManager::ResetTimestamp() {
    timestamp_ = engine::Time::time();
}

void GameRuleManager::OnFontPageButtonClicked() {
    if (!ready_ || !BeginLeaving()) return;
    if (::Common::CoachMode::IsOn())
        StartRoutine(BackToRootScene());
    else
        OnSubclassExcution();
}

// Called with the leaving guard held; ReturnToGuide gives it back if the scene change fails.
void GameRuleManager::OnSubclassExcution() {
    StartRoutine(ReturnToGuide());
}

engine::Routine GameRuleManager::ReturnToGuide() {
    // Named first: g++ 12 mishandles temporaries inside a co_await expression.
    auto change = ChangeSceneManager::StartChangeScene(gameData->guideSceneName, gameData->trainingType);
    co_await change;
    // Still here: the guide could not be loaded and the session goes on.
    EndLeaving();
}

engine::Routine GameRuleManager::BackToRootScene() {
    co_await engine::EndOfFrame{};
    // Looked up after the wait, since the mode may have changed by then. With no coach the exit
    // step is skipped; otherwise it finishes before the scene is left.
    if (auto* coach = ::Common::CoachMode::Current()) {
        auto exit = coach->CoachExist();
        co_await exit;
    }
    LeaveForRoot();
}

bool GameRuleManager::BeginLeaving() {
    // The front page and the time-out each leave the scene; whichever comes first wins.
    return leaving_.TryEnter();
}

// Does not stop the caller, which must return by itself.
void GameRuleManager::GiveUp(const std::string& why) {
    engine::Log::Error(why);
    RootReturn::Go();
}

void GameRuleManager::LeaveForRoot() {
    // A back button in an inactive hierarchy is passed over for the direct way to Root.
    if (backButtonEvent && backButtonEvent->gameObject().activeInHierarchy())
        backButtonEvent->BackToRootScene(false);
    else
        RootReturn::Go();
}

void GameRuleManager::HookFrontPage() {
    if (auto* bar = systemUIHandler()) bar->SetOnFontPageButtonClicked([this] { OnFontPageButtonClicked(); });
}

void GameRuleManager::OpenLevelSession() {
    levels_ = true;
    // With a range of 1 to 5, a setting of 9 starts the session at 5; the asset keeps its 9.
    currentLevel_ = levelRange().Clamp(gameData->difficultyLevel);
    if (currentLevel_ != gameData->difficultyLevel)
        engine::Log::Info("難度 " + std::to_string(gameData->difficultyLevel) + " 超出範圍，改為 " +
                          std::to_string(currentLevel_));
    AnswerRecorder::OpenLevel(*gameData, currentLevel_);
}

void GameRuleManager::OpenFixedLevelSession() {
    // Turns off level changes: CanRaiseLevel and CanLowerLevel are false from here on.
    levels_ = false;
    currentLevel_ = kFixedDifficulty;
    AnswerRecorder::OpenLevel(*gameData, kFixedDifficulty);
}

// Only a check: it changes no state, and RecordAnswer does not mark the question as answered
// either. The first reason found is the one logged.
bool GameRuleManager::AcceptAnswer() const {
    if (!ready_) return false;
    if (isAnswer_) {
        engine::Log::Info("本次已經回答過");
        return false;
    }
    const auto* bar = systemUIHandler();
    // A missing system bar counts as no time left.
    if (!bar || bar->remainTimer().count() <= 0) {
        engine::Log::Info("時間已經不足，無法獲得分數");
        return false;
    }
    if (bar->isPaused()) {
        engine::Log::Info("遊戲暫停中，不接受作答");
        return false;
    }
    // The asset may already be on its way to the result scene, so a late answer would change what
    // that scene reads.
    if (leaving_.busy()) {
        engine::Log::Info("正在離開遊戲，不接受作答");
        return false;
    }
    return true;
}

bool GameRuleManager::AcceptAnswer(bool topicOpen, std::string_view notOpenMessage) const {
    // An unready manager skips this message and is refused silently by the other overload.
    if (ready_ && !topicOpen) {
        engine::Log::Info(std::string(notOpenMessage));
        return false;
    }
    return AcceptAnswer();
}

void GameRuleManager::FreshPlayerScoreData(bool isCorrect, int score) {
    RecordAnswer(recordingLevel(), isCorrect, score);
}

void GameRuleManager::RecordAnswer(int difficulty, bool isCorrect, int score) {
    // Of AcceptAnswer's conditions only readiness is repeated here, so callers must ask it first.
    if (!ready_) return;
    // A wrong answer's score is stored with the answer but not added: with a total of 20, a wrong
    // answer worth 10 leaves 20 on the bar.
    if (isCorrect) fraction_ += score;
    AnswerRecorder::Record(*gameData, difficulty, isCorrect, engine::Time::time() - timestamp_, score);
    if (auto* bar = systemUIHandler()) bar->RefreshFractionUI(fraction_);
}

LevelRange GameRuleManager::levelRange() const {
    return gameData ? LevelRange{gameData->minDifficulty, gameData->maxDifficulty} : LevelRange{};
}

bool GameRuleManager::CanRaiseLevel() const {
    return ready_ && levels_ && IsAllowAutoUpgrade() && levelRange().CanRiseFrom(currentLevel_);
}

bool GameRuleManager::RaiseLevel(bool reuseExistingLevel) {
    if (!CanRaiseLevel()) return false;
    // Not clamped, unlike the way down: CanRiseFrom has to ensure that the next level is within
    // the range.
    MoveLevelTo(currentLevel_ + 1, reuseExistingLevel);
    return true;
}

bool GameRuleManager::CanLowerLevel() const {
    return ready_ && levels_ && IsAllowAutoUpgrade() && levelRange().CanFallFrom(currentLevel_);
}

bool GameRuleManager::LowerLevel(bool reuseExistingLevel) {
    if (!CanLowerLevel()) return false;
    MoveLevelTo(levelRange().Clamp(currentLevel_ - 1), reuseExistingLevel);
    return true;
}

// With reuse, going from 2 to 3 and back to 2 leaves two entries, and new answers at 2 continue
// the first one's numbering. Without it every move adds an entry.
void GameRuleManager::MoveLevelTo(int level, bool reuseExistingLevel) {
    currentLevel_ = level;
    if (reuseExistingLevel)
        AnswerRecorder::OpenLevelIfMissing(*gameData, currentLevel_);
    else
        AnswerRecorder::OpenLevel(*gameData, currentLevel_);
}

} // namespace Games::Common
