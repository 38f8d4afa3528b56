#pragma once

#include "framework/games/Picture.h"
#include "framework/games/PromptCountdown.h"
#include "games/bm10/TopicData.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class GridLayoutGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Games::BM10 {

// The board behind a level's grid and the size of its cells.
struct LevelBoard {
    Common::Picture picture;
    float cellSize = 160;
};

// The grid of cell buttons, the board behind it, the instruction line and the hint and fault marks.
// The marks sit in an overlay with the grid's own rectangle, so a cell's local position is theirs too.
class Bm10GameUIHandler : public engine::Component {
public:
    using AnswerAction = std::function<void(int)>;
    static constexpr float kCellSpacing = 20;
    static constexpr float kBoardPadding = 40;
    static constexpr float kPromptOffsetX = -40;
    static constexpr float kPromptOffsetY = -60;

    std::vector<engine::ui::Button*> answerButtons;
    engine::ui::GridLayoutGroup* answerButtonsGridLayoutGroup = nullptr;
    engine::ui::Image* image_answerButtonsBackground = nullptr;
    std::vector<LevelBoard> levelTopicBackgrounds;
    Common::Picture answerButton_default;
    Common::Picture answerButton_correct;
    engine::GameObject* gameObject_prompt = nullptr;
    engine::GameObject* gameObject_faultPrompt = nullptr;
    engine::ui::Text* Text_Prompt = nullptr;

    // Cell i answers index i.
    void Initialize(AnswerAction answerAction, float gamePromptTime);
    void FreshNewTopic(const TopicData& topicData);
    // The grid of the topic: its columns, board and cells, laid out at once.
    void SetUI();
    void SetAnswerButtonDefault();
    void SetCorrectButtonSprite(int answerIndex);
    void ShowFaultPrompt(int answerIndex);
    void CloseFaultPrompt();
    // Hides the hint, moves it beside the cell and starts its wait.
    void SetNextPrompt(int answerIndex);
    void StartPromptCountdown();
    // Stops the wait and hides the hint.
    void StopPromptCountdown();
    void SetPromptTextContent(const std::string& text);

    [[nodiscard]] float _GamePromptTime() const { return gamePromptTime_; }
    [[nodiscard]] const std::optional<TopicData>& topicData() const { return topicData_; }

private:
    [[nodiscard]] const LevelBoard* BoardFor(int level) const;
    void MoveToCell(engine::GameObject& mark, int cell, float dx, float dy) const;
    [[nodiscard]] engine::ui::Image* CellImage(int cell) const;

    std::optional<TopicData> topicData_;
    float gamePromptTime_ = 0;
    Common::PromptCountdown promptCountdown;
};

} // namespace Games::BM10
