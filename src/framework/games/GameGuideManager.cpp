/*
 * Runs a guide scene from its creation to the start of the game. Awake finds the settings asset,
 * resets it and prepares the lobby and board; OnEnable then attaches the button handlers. Both the
 * handlers and the start button depend on ready_, which stays false when no asset is found.
 * Starting the game hands over to a scene change, guarded against repeated presses.
 */
#include "framework/games/GameGuideManager.h"

#include "framework/games/GameDataLookup.h"
#include "framework/games/RootReturn.h"

#include "core/CoachMode.h"
#include "core/GameDataScriptableObject.h"
#include "core/GameListElement.h"
#include "services/scenes/ChangeSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <string>

namespace Games::Common {

void GameGuideManager::Awake() {
    if (!FindSettingsAsset()) return;
    gameData->InitializeGameSettings();
    // Must be set before ShowLobby, which calls it.
    IsNotCoachModeFunc = [this] { return IsNotCoachMode(); };
    ready_ = true;
    ShowLobby();
    InitializeBoard();
    // Runs last, so the game's own step finds the asset reset and the board set up.
    OnCreate();
}

void GameGuideManager::OnEnable() {
    if (!ready_) return;
    ListenToLobby();
    ListenToBoard();
}

bool GameGuideManager::FindSettingsAsset() {
    const auto* scene = gameObject().scene();
    const std::string gameScene = GameDataLookup::GameSceneNameOfGuide(scene ? scene->name() : std::string());
    // A match in the game lists replaces an asset already assigned; without a match the assigned
    // one is kept.
    if (const GameListElement* match = GameDataLookup::FindInConfiguration(gameScene);
        match && match->GameData)
        gameData = match->GameData;
    if (gameData) return true;
    engine::Log::Error("找不到導覽場景 " + (scene ? scene->name() : std::string()) +
                       " 的遊戲設定資料，返回 Root");
    RootReturn::Go();
    return false;
}

bool GameGuideManager::IsNotCoachMode() const {
    // The leading :: is needed, because plain Common would mean Games::Common here.
    return !::Common::CoachMode::IsOn();
}

void GameGuideManager::ShowLobby() {
    // Read once at creation, so a later change of mode does not update these buttons. The
    // introduction button is left alone in both modes.
    const bool mayPlay = IsNotCoachModeFunc();
    if (btn_start) btn_start->gameObject().SetActive(mayPlay);
    if (btn_difficultyAdjustment) btn_difficultyAdjustment->gameObject().SetActive(mayPlay);
}

void GameGuideManager::ListenToLobby() {
    if (btn_start) btn_start->onClick.Subscribe(*this, [this] { OnStartButtonClicked(); });
    if (btn_introduction)
        btn_introduction->onClick.Subscribe(*this, [this] { OnIntroductionButtonClicked(); });
    if (btn_introductionReturn)
        btn_introductionReturn->onClick.Subscribe(*this, [this] { OnIntroReturnButtonClicked(); });
    if (btn_difficultyAdjustment)
        btn_difficultyAdjustment->onClick.Subscribe(*this, [this] { OnDifficultyAdjustmentButtonClicked(); });
    if (btn_cancelDifficultyAdjustmentBoard)
        btn_cancelDifficultyAdjustmentBoard->onClick.Subscribe(*this,
                                                               [this] { CloseDifficultyAdjustmentBoard(); });
}

void GameGuideManager::OnStartButtonClicked() {
    // ready_ is tested first, so a press on an unready guide does not take the guard.
    if (!ready_ || !startGuard_.TryEnter()) return;
    StartRoutine(StartGameScene());
}

// The training type serves as the name of the scene to load, and the guide scene is the one being
// left.
engine::Routine GameGuideManager::StartGameScene() {
    // Named first: g++ 12 mishandles temporaries inside a co_await expression.
    auto change = ChangeSceneManager::StartChangeScene(gameData->trainingType, gameData->guideSceneName);
    co_await change;
    // Still here: the game scene could not be loaded, so the player may try again.
    startGuard_.Release();
}

void GameGuideManager::OnIntroductionButtonClicked() {
    ShowIntroduction(true);
}

void GameGuideManager::OnIntroReturnButtonClicked() {
    ShowIntroduction(false);
}

void GameGuideManager::ShowIntroduction(bool show) {
    // The two canvases get opposite states, and an unassigned one is skipped.
    if (MainCanvas) MainCanvas->SetActive(!show);
    if (IntroductionCanvas) IntroductionCanvas->SetActive(show);
}

void GameGuideManager::OnDifficultyAdjustmentButtonClicked() {
    if (difficultyAdjustmentBoard) difficultyAdjustmentBoard->SetActive(true);
}

void GameGuideManager::CloseDifficultyAdjustmentBoard() {
    if (difficultyAdjustmentBoard) difficultyAdjustmentBoard->SetActive(false);
}

} // namespace Games::Common
