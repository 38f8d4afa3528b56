/*
 * Shows one memorise topic on a pool of cell buttons and passes each tap on as a cell index.
 * Initialize wires the buttons; FreshNewTopic then stores a copy of the topic and has SetUI lay
 * out the columns, the board and the block pictures. For the answering phase
 * SetAnswerButtonDefault covers the blocks, SetCorrectButtonSprite uncovers a found one, and the
 * hint and fault marks are moved to cells through MoveToCell. A scene pointer left null makes its
 * own step do nothing.
 */
#include "games/bm10/Bm10GameUIHandler.h"

#include "games/bm10/Bm10Texts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BM10 {

// Each callback holds its own copy of answerAction and index, so it outlives this call. A null
// slot is skipped but keeps its number: with slot 1 empty, the third button still answers 2.
void Bm10GameUIHandler::Initialize(AnswerAction answerAction, float gamePromptTime) {
    gamePromptTime_ = gamePromptTime;
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        if (!answerButtons[i]) continue;
        answerButtons[i]->onClick.Subscribe(*this, [answerAction, index = static_cast<int>(i)] {
            if (answerAction) answerAction(index);
        });
    }
    if (gameObject_prompt) gameObject_prompt->SetActive(false);
    CloseFaultPrompt();
}

// The copy is stored first because SetUI reads topicData_, not the argument. SetUI paints the
// blocks, so the answer is in view until SetAnswerButtonDefault runs.
void Bm10GameUIHandler::FreshNewTopic(const TopicData& topicData) {
    topicData_ = topicData;
    SetPromptTextContent(Bm10Texts::Remember());
    CloseFaultPrompt();
    SetUI();
}

// Clamps twice, to the level table and to the boards at hand: level 12 gives index 8, and with
// only three boards set it gives 2. The empty list must be turned away first, since size() - 1
// would wrap round.
const LevelBoard* Bm10GameUIHandler::BoardFor(int level) const {
    if (levelTopicBackgrounds.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(TopicData::TableLevel(level) - 1);
    return &levelTopicBackgrounds[std::min(index, levelTopicBackgrounds.size() - 1)];
}

void Bm10GameUIHandler::SetUI() {
    if (!topicData_) return;
    const auto& topic = *topicData_;
    // A short pool is only logged; the loop over the cells is bounded by the buttons that exist.
    if (static_cast<int>(answerButtons.size()) < topic.totalGridAmount)
        engine::Log::Error("方塊格子數量不足 " + std::to_string(topic.totalGridAmount));
    const LevelBoard* board = BoardFor(topic.level);
    const float cell = board ? board->cellSize : 160;
    if (answerButtonsGridLayoutGroup) {
        answerButtonsGridLayoutGroup->SetConstraint(
            engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        answerButtonsGridLayoutGroup->SetConstraintCount(topic.columnCount);
        answerButtonsGridLayoutGroup->SetCellSize({cell, cell});
    }
    if (image_answerButtonsBackground && board) {
        board->picture.ApplyTo(*image_answerButtonsBackground);
        // The board's own size: the grid and a margin round it.
        const auto columns = static_cast<float>(topic.columnCount),
                   rows = static_cast<float>(topic.rowCount());
        // Gaps lie between cells only, so there is one fewer than columns or rows. Level 9 with
        // cells of 168: 7 * 168 + 6 * 20 + 2 * 40 = 1376 wide, 6 * 168 + 5 * 20 + 2 * 40 = 1188
        // high.
        if (auto* rect = image_answerButtonsBackground->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({columns * cell + (columns - 1) * kCellSpacing + 2 * kBoardPadding,
                                rows * cell + (rows - 1) * kCellSpacing + 2 * kBoardPadding});
    }
    for (std::size_t i = 0; i < answerButtons.size(); ++i) {
        if (!answerButtons[i]) continue;
        const int index = static_cast<int>(i);
        // Switches the whole pool, on or off, so cells left from a larger grid disappear.
        answerButtons[i]->gameObject().SetActive(index < topic.totalGridAmount);
        if (auto* image = CellImage(index))
            (topic.IsBlock(index) ? answerButton_correct : answerButton_default).ApplyTo(*image);
    }
    // The marks read the cells' positions: the grid must stand before they do.
    if (answerButtonsGridLayoutGroup)
        if (auto* rect = answerButtonsGridLayoutGroup->gameObject().GetComponent<engine::RectTransform>())
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Null for an index outside the pool, an empty slot or a button without an image, so callers test
// the result and need no range check.
engine::ui::Image* Bm10GameUIHandler::CellImage(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(answerButtons.size())) return nullptr;
    auto* button = answerButtons[static_cast<std::size_t>(cell)];
    return button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
}

// Only the pictures change: the block cells stay in topicData_.
void Bm10GameUIHandler::SetAnswerButtonDefault() {
    if (!topicData_) return;
    for (int i = 0; i < topicData_->totalGridAmount; ++i)
        if (auto* image = CellImage(i)) answerButton_default.ApplyTo(*image);
}

void Bm10GameUIHandler::SetCorrectButtonSprite(int answerIndex) {
    if (auto* image = CellImage(answerIndex)) answerButton_correct.ApplyTo(*image);
}

// The anchors are copied before the position because an anchored position is measured from them. A
// cell without a button leaves the mark where it was.
void Bm10GameUIHandler::MoveToCell(engine::GameObject& mark, int cell, float dx, float dy) const {
    if (cell < 0 || cell >= static_cast<int>(answerButtons.size()) ||
        !answerButtons[static_cast<std::size_t>(cell)])
        return;
    const auto* cellRect =
        answerButtons[static_cast<std::size_t>(cell)]->gameObject().GetComponent<engine::RectTransform>();
    auto* markRect = mark.GetComponent<engine::RectTransform>();
    if (!cellRect || !markRect) return;
    markRect->SetAnchors(cellRect->anchorMin(), cellRect->anchorMax());
    const auto at = cellRect->anchoredPosition();
    markRect->SetAnchoredPosition({at.x + dx, at.y + dy});
}

// Moved before it is shown, so it does not appear at the previous cell.
void Bm10GameUIHandler::ShowFaultPrompt(int answerIndex) {
    if (!gameObject_faultPrompt) return;
    MoveToCell(*gameObject_faultPrompt, answerIndex, 0, 0);
    gameObject_faultPrompt->SetActive(true);
}

void Bm10GameUIHandler::CloseFaultPrompt() {
    if (gameObject_faultPrompt) gameObject_faultPrompt->SetActive(false);
}

void Bm10GameUIHandler::SetNextPrompt(int answerIndex) {
    if (!gameObject_prompt) return;
    gameObject_prompt->SetActive(false);
    MoveToCell(*gameObject_prompt, answerIndex, kPromptOffsetX, kPromptOffsetY);
    StartPromptCountdown();
}

// Uses the wait given to Initialize; gamePromptTime_ is 0 before that.
void Bm10GameUIHandler::StartPromptCountdown() {
    promptCountdown.Start(*this, gamePromptTime_, [this] {
        if (gameObject_prompt) gameObject_prompt->SetActive(true);
    });
}

// Does both steps because the hint may still be waiting or already be on screen.
void Bm10GameUIHandler::StopPromptCountdown() {
    promptCountdown.Stop();
    if (gameObject_prompt) gameObject_prompt->SetActive(false);
}

void Bm10GameUIHandler::SetPromptTextContent(const std::string& text) {
    if (Text_Prompt) Text_Prompt->SetText(text);
}

} // namespace Games::BM10
