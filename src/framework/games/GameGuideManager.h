#pragma once

#include "framework/games/PressGuard.h"

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>

class GameDataScriptableObject;

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace Games::Common {

// The base of every game's guide manager: the lobby with its start button, the introduction page and
// the board that sets difficulty and minutes. Outside coach mode the player may start the game and
// change its settings; in coach mode the guide is a tutorial only.
class GameGuideManager : public engine::Component {
public:
    GameDataScriptableObject* gameData = nullptr;
    std::function<bool()> IsNotCoachModeFunc;

    engine::GameObject* MainCanvas = nullptr;
    engine::GameObject* IntroductionCanvas = nullptr;
    engine::ui::Button* btn_introduction = nullptr;
    engine::ui::Button* btn_start = nullptr;
    engine::ui::Button* btn_difficultyAdjustment = nullptr;
    engine::ui::Button* btn_introductionReturn = nullptr;
    engine::GameObject* difficultyAdjustmentBoard = nullptr;
    engine::ui::Button* btn_cancelDifficultyAdjustmentBoard = nullptr;

    // The creation step: the asset lookup and its settings reset, the lobby's buttons, the board, then
    // the game's OnCreate. Without an asset the guide goes back to "Root".
    void Awake() final;
    // The lobby's buttons and the board's controls, while the guide is enabled.
    void OnEnable() final;
    [[nodiscard]] bool isGuideReady() const { return ready_; }

    // Replaces the guide scene by the game scene, once.
    void OnStartButtonClicked();
    virtual void OnIntroductionButtonClicked();
    virtual void OnIntroReturnButtonClicked();
    virtual void OnDifficultyAdjustmentButtonClicked();
    void CloseDifficultyAdjustmentBoard();

protected:
    // The board's own set-up (sliders or stars), when the guide is created.
    virtual void InitializeBoard() = 0;
    // Listens to the board's controls, after its set-up and the lobby's buttons.
    virtual void ListenToBoard() = 0;
    // The game's own creation step (its tutorial's bindings); empty by default.
    virtual void OnCreate() {}
    // Swaps the lobby and the introduction page.
    void ShowIntroduction(bool show);

private:
    [[nodiscard]] bool IsNotCoachMode() const;
    bool FindSettingsAsset();
    void ShowLobby();
    void ListenToLobby();
    engine::Routine StartGameScene();

    bool ready_ = false;
    PressGuard startGuard_;
};

} // namespace Games::Common
