#include "framework/games/SliderGuideManager.h"

#include "core/GameDataScriptableObject.h"

#include "engine/data/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace Games::Common {

namespace {

constexpr const char* kDisabledAxisText = "--";

void FillSlider(engine::ui::Slider& slider, bool enabled, int minimum, int maximum, int value) {
    slider.SetMaxValue(static_cast<float>(enabled ? maximum : minimum));
    slider.SetMinValue(static_cast<float>(minimum));
    slider.SetValue(static_cast<float>(value));
}

void ShowAxis(engine::ui::Text* text, const engine::ui::Slider* slider, bool enabled) {
    if (!text) return;
    text->SetText(enabled && slider ? engine::Format::Template("{0}", slider->value()) : kDisabledAxisText);
}

} // namespace

void SliderGuideManager::InitializeBoard() {
    SetDifficultyBoardInfo();
}

void SliderGuideManager::ListenToBoard() {
    // Bound after filling, so the filling writes nothing back to the asset.
    if (difficulty)
        difficulty->onValueChanged.Subscribe(*this, [this](float value) { OnDifficultyValueChange(value); });
    if (time) time->onValueChanged.Subscribe(*this, [this](float value) { OnTimeValueChange(value); });
}

void SliderGuideManager::SetDifficultyBoardInfo() {
    if (!gameData) return;
    const auto& data = *gameData;
    if (difficulty)
        FillSlider(*difficulty, data.enableChangeDifficulty, data.minDifficulty, data.maxDifficulty,
                   data.difficultyLevel);
    if (time) FillSlider(*time, data.enableChangeTime, data.minTime, data.maxTime, data.timeLevel);
    ShowAxis(txt_difficultyValue, difficulty, data.enableChangeDifficulty);
    ShowAxis(txt_timeValue, time, data.enableChangeTime);
}

void SliderGuideManager::OnDifficultyValueChange(float value) {
    if (txt_difficultyValue) txt_difficultyValue->SetText(engine::Format::Float(value));
    if (gameData) gameData->difficultyLevel = static_cast<int>(std::trunc(value));
}

void SliderGuideManager::OnTimeValueChange(float value) {
    if (txt_timeValue) txt_timeValue->SetText(engine::Format::Float(value));
    if (gameData) gameData->timeLevel = static_cast<int>(std::trunc(value));
}

} // namespace Games::Common
