#pragma once

#include "framework/games/ITrainingResult.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>

class GameDataScriptableObject;

namespace engine {
class GameObject;
class LocalizeStringEvent;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
} // namespace ui
} // namespace engine

namespace Common {
class ICoachCourseRunner;
}

namespace Games::Common {
class CommentTextScriptableObject;
}

namespace Games::Common::V1 {

// The first form of the result screen: the session's total with a comment word, progress toward the
// game's top threshold and the better-or-worse arrow; it saves the session and, in coach mode, goes
// straight on to the next course item and closes itself.
class TrainingResultSceneHandler : public engine::ComponentT<TrainingResultSceneHandler>,
                                   public ITrainingResult {
public:
    const CommentTextScriptableObject* commentTextData = nullptr;
    engine::Ref<engine::ui::Button> buttonBack;
    engine::Ref<engine::ui::Text> textComment;
    engine::Ref<engine::ui::Text> textCurrentTimesScore;
    engine::Ref<engine::ui::Text> textBetterOrWorseScore;
    engine::Ref<engine::ui::Slider> sliderScoreProgress;
    engine::Ref<engine::ui::Image> imageBetterOrWorse;
    std::string spriteProgressArrow;
    std::string spriteWorseArrow;
    // The played game's name; pointed at the game's table when the asset arrives.
    engine::Ref<engine::LocalizeStringEvent> localizeStringEventGameName;
    // Shown when the session's record could not be written.
    engine::Ref<engine::GameObject> panelSaveFailed;

    [[nodiscard]] GameDataScriptableObject* GameData() const override { return _GameData; }
    void InjectGameData(GameDataScriptableObject* gameData) override;

    void OnEnable() override;
    void Start() override;

    // "Root" as the only scene, behind the progress bar; once, and only after the save.
    void OnReturnButtonClicked();
    engine::Routine ShowResultWithGameData();

    [[nodiscard]] bool IsSaved() const { return saved_; }

    // The comment word of a total against the thresholds.
    [[nodiscard]] static std::string CommentFor(int total, const GameDataScriptableObject& game,
                                                const CommentTextScriptableObject& words);

private:
    engine::Routine StartFromFirstFrame();
    void ShowScore(int total);
    engine::Routine GoOnWithTheCourse(::Common::ICoachCourseRunner& runner);

    GameDataScriptableObject* _GameData = nullptr;
    bool saved_ = false;
    bool returning_ = false;
};

} // namespace Games::Common::V1
