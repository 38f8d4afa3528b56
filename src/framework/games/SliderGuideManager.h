#pragma once

#include "framework/games/GameGuideManager.h"

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace Games::Common {

// The guide whose board sets difficulty and minutes with two sliders. Every move is written to the
// settings asset at once; closing the board keeps it.
class SliderGuideManager : public GameGuideManager {
public:
    engine::ui::Slider* difficulty = nullptr;
    engine::ui::Slider* time = nullptr;
    engine::ui::Text* txt_difficultyValue = nullptr;
    engine::ui::Text* txt_timeValue = nullptr;

    // Fills the sliders and texts from the asset; a disabled axis shows "--" on a slider that cannot
    // move, and the asset keeps its value.
    void SetDifficultyBoardInfo();
    void OnDifficultyValueChange(float value);
    void OnTimeValueChange(float value);

protected:
    void InitializeBoard() override;
    void ListenToBoard() override;
};

} // namespace Games::Common
