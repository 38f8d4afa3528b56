#include "framework/games/StarBoardGuideManager.h"

#include "core/GameDataScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Games::Common {

namespace {

void Show(engine::ui::Button* button, const Picture& picture) {
    if (!button) return;
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) picture.ApplyTo(*image);
}

} // namespace

void StarBoardGuideManager::InitializeDifficultyBoardInfo() {
    if (gameData->enableChangeDifficulty) {
        if (startFromDefaults) currentDifficultyLevel = gameData->defaulDifficulty;
    } else {
        GrayAxis(difficulty_plus, difficulty_minus, difficulty_stars);
    }
    if (gameData->enableChangeTime) {
        if (startFromDefaults) currentTimeLevel = gameData->defaulTime;
    } else {
        GrayAxis(time_plus, time_minus, time_stars);
    }
}

void StarBoardGuideManager::ListenToBoard() {
    if (Button_OK) Button_OK->onClick.Subscribe(*this, [this] { OnDifficultyBoardOKClicked(); });
    if (gameData->enableChangeDifficulty)
        BindAxis(LevelType::Difficult, difficulty_plus, difficulty_minus, difficulty_stars);
    if (gameData->enableChangeTime) BindAxis(LevelType::Time, time_plus, time_minus, time_stars);
}

void StarBoardGuideManager::BindAxis(LevelType type, engine::ui::Button* plus, engine::ui::Button* minus,
                                     const std::vector<engine::ui::Button*>& stars) {
    const auto step = [this, type](int value) {
        if (type == LevelType::Difficult)
            OnDifficultyValueChange(value);
        else
            OnTimeValueChange(value);
    };
    if (plus) plus->onClick.Subscribe(*this, [step] { step(1); });
    if (minus) minus->onClick.Subscribe(*this, [step] { step(-1); });
    const auto* list = type == LevelType::Difficult ? &difficulty_stars : &time_stars;
    for (auto* star : stars) {
        if (!star) continue;
        // The star's number is its place in the list when it is pressed.
        star->onClick.Subscribe(*this, [this, type, list, star] {
            const auto at = std::find(list->begin(), list->end(), star);
            if (at != list->end()) OnLevelStarButtonClicked(type, static_cast<int>(at - list->begin()) + 1);
        });
    }
}

void StarBoardGuideManager::GrayAxis(engine::ui::Button* plus, engine::ui::Button* minus,
                                     const std::vector<engine::ui::Button*>& stars) {
    Show(plus, gray_plus);
    Show(minus, gray_minus);
    for (auto* star : stars)
        Show(star, gray_star);
}

void StarBoardGuideManager::OnDifficultyAdjustmentButtonClicked() {
    currentDifficultyLevel = gameData->difficultyLevel;
    currentTimeLevel = gameData->timeLevel;
    GameGuideManager::OnDifficultyAdjustmentButtonClicked();
    if (gameData->enableChangeDifficulty) DrawStars(difficulty_stars, currentDifficultyLevel);
    if (gameData->enableChangeTime) DrawStars(time_stars, currentTimeLevel);
}

void StarBoardGuideManager::OnDifficultyValueChange(int value) {
    SetWorkingLevel(LevelType::Difficult, currentDifficultyLevel + value);
}

void StarBoardGuideManager::OnTimeValueChange(int value) {
    SetWorkingLevel(LevelType::Time, currentTimeLevel + value);
}

void StarBoardGuideManager::OnLevelStarButtonClicked(LevelType type, int value) {
    engine::Log::Info(engine::Format::Template("設定 {0} ， 值 {1}", LevelTypeName(type), value));
    SetWorkingLevel(type, value);
}

void StarBoardGuideManager::SetWorkingLevel(LevelType type, int level) {
    // Stars, plus and minus all keep the working value inside the asset's range.
    if (type == LevelType::Difficult) {
        currentDifficultyLevel = std::max(gameData->minDifficulty, std::min(level, gameData->maxDifficulty));
        DrawStars(difficulty_stars, currentDifficultyLevel);
    } else {
        currentTimeLevel = std::max(gameData->minTime, std::min(level, gameData->maxTime));
        DrawStars(time_stars, currentTimeLevel);
    }
}

void StarBoardGuideManager::OnDifficultyBoardOKClicked() {
    if (gameData->enableChangeDifficulty) gameData->difficultyLevel = currentDifficultyLevel;
    if (gameData->enableChangeTime) gameData->timeLevel = currentTimeLevel;
    CloseDifficultyAdjustmentBoard();
}

void StarBoardGuideManager::DrawStars(const std::vector<engine::ui::Button*>& stars, int level) const {
    for (std::size_t i = 0; i < stars.size(); ++i)
        Show(stars[i], static_cast<int>(i) <= level - 1 ? star_default : gray_star);
}

} // namespace Games::Common
