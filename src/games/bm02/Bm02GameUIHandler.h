#pragma once

#include "framework/games/PressGuard.h"
#include "framework/games/PromptCountdown.h"
#include "games/bm02/Bm02Scenes.h"

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Games::BM02 {

// The waiting screen with its start button, the question and the same and different buttons, and
// the hint hand that shows over the right button once the player has waited the hint delay.
class Bm02GameUIHandler : public engine::Component {
public:
    using StartAction = std::function<void()>;
    // True for same.
    using AnswerAction = std::function<void(bool)>;

    static constexpr const char* kPromptTable = Bm02Scenes::kTable;
    static constexpr const char* kPromptEntry = "KEY_GAME_PROMPT";
    static constexpr const char* kPromptFallback = "畫面中的圖形是否與上一張相同?";

    engine::GameObject* Group_WaitingUI = nullptr;
    engine::GameObject* Group_PlayingUI = nullptr;
    engine::ui::Text* Text_Prompt = nullptr;
    engine::ui::Button* Button_Start = nullptr;
    engine::ui::Button* Button_Same = nullptr;
    engine::GameObject* PromptHand_Same = nullptr;
    engine::ui::Button* Button_Different = nullptr;
    engine::GameObject* PromptHand_Different = nullptr;

    void Initialize(StartAction startGame, AnswerAction answerAction, float gamePromptTime);
    // Acts once: the session has one countdown.
    void OnStartButtonClicked();
    void OnSameButtonClicked();
    void OnDifferentButtonClicked();
    void StartPromptCountdown(bool isSame);
    void ClearPromptText();

    [[nodiscard]] engine::GameObject* currentPromptHand() const { return currentPromptHand_; }

private:
    void Answer(bool same);

    engine::GameObject* currentPromptHand_ = nullptr;
    StartAction _StartGameAction;
    AnswerAction _AnswerAction;
    float _GamePromptTime = 0;
    Common::PromptCountdown promptCountdown;
    Common::PressGuard startGuard_;
};

} // namespace Games::BM02
