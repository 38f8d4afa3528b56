#pragma once

#include "framework/games/GameGuideManager.h"
#include "framework/games/LevelType.h"
#include "framework/games/Picture.h"

#include <vector>

namespace Games::Common {

// The guide whose board sets difficulty and minutes with rows of stars and plus and minus buttons.
// They change working values only; OK writes the enabled axes to the asset, the cancel button drops them.
class StarBoardGuideManager : public GameGuideManager {
public:
    engine::ui::Button* difficulty_plus = nullptr;
    engine::ui::Button* difficulty_minus = nullptr;
    engine::ui::Button* time_plus = nullptr;
    engine::ui::Button* time_minus = nullptr;
    Picture gray_plus;
    Picture gray_minus;
    std::vector<engine::ui::Button*> difficulty_stars;
    std::vector<engine::ui::Button*> time_stars;
    Picture gray_star;
    Picture star_default;
    engine::ui::Button* Button_OK = nullptr;
    int currentTimeLevel = 0;
    int currentDifficultyLevel = 0;
    // Set by a guide whose board starts from the asset's defaults rather than nothing.
    bool startFromDefaults = false;

    void InitializeDifficultyBoardInfo();
    void OnDifficultyAdjustmentButtonClicked() override;
    void OnDifficultyValueChange(int value);
    void OnTimeValueChange(int value);
    void OnLevelStarButtonClicked(LevelType type, int value);
    void OnDifficultyBoardOKClicked();

protected:
    void InitializeBoard() override { InitializeDifficultyBoardInfo(); }
    void ListenToBoard() override;

private:
    void BindAxis(LevelType type, engine::ui::Button* plus, engine::ui::Button* minus,
                  const std::vector<engine::ui::Button*>& stars);
    void GrayAxis(engine::ui::Button* plus, engine::ui::Button* minus,
                  const std::vector<engine::ui::Button*>& stars);
    void DrawStars(const std::vector<engine::ui::Button*>& stars, int level) const;
    void SetWorkingLevel(LevelType type, int level);
};

} // namespace Games::Common
