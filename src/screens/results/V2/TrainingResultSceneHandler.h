#pragma once

#include "framework/games/ITrainingResult.h"

#include "core/CsvTrainingReport.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <string>
#include <string_view>

class GameDataScriptableObject;
class PlayerConfigureScriptableObject;
class SmartString;

namespace engine {
class GameObject;
class LocalizeStringEvent;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Common {
class NetworkSourceRequesterScriptableObject;
namespace Utility {
class RecommendedTrainingListController;
}
} // namespace Common

namespace KORVANTIS_UIPackage {
class CircleFillHandler;
class QuarterCircleFillHandler;
} // namespace KORVANTIS_UIPackage

namespace Games::Common::V2 {

// The result screen of every game: once the ending game has handed over its settings asset, it saves the
// session, fetches the game's age norm, shows the score and the previous one with their letters, the
// four ability gauges, the complex score with the brain age and today's remaining minutes, marks the
// game done in the recommended list and refreshes that list. Its buttons act only after the save, once.
class TrainingResultSceneHandler : public engine::ComponentT<TrainingResultSceneHandler>,
                                   public ITrainingResult {
public:
    // The previous-score line's entry when the game has no earlier session of the player.
    static constexpr std::string_view kNoPreviousScoreEntry = "KEY_NO_PRIVOUS_SCORE";
    // The score lines' entries without a grade, for a player whose age is not known (a guest).
    static constexpr std::string_view kUngradedScoreEntry = "KEY_CURRENT_SCORE_UNGRADED";
    static constexpr std::string_view kUngradedPreviousScoreEntry = "KEY_PRIVOUS_SCORE_UNGRADED";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    ::Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    engine::Ref<engine::ui::Button> buttonContinueTraining;
    engine::Ref<engine::ui::Button> buttonAgain;
    engine::Ref<engine::ui::Button> buttonBack;
    engine::Ref<engine::ui::Text> textComplexAbilityScore;
    engine::Ref<engine::ui::Text> textReflexesAbilityScore;
    engine::Ref<engine::ui::Text> textReflexesAbilityLevel;
    engine::Ref<KORVANTIS_UIPackage::QuarterCircleFillHandler> quarterCircleReflexes;
    engine::Ref<engine::ui::Text> textMemoryAbilityScore;
    engine::Ref<engine::ui::Text> textMemoryAbilityLevel;
    engine::Ref<KORVANTIS_UIPackage::QuarterCircleFillHandler> quarterCircleMemory;
    engine::Ref<engine::ui::Text> textConcentrationAbilityScore;
    engine::Ref<engine::ui::Text> textConcentrationAbilityLevel;
    engine::Ref<KORVANTIS_UIPackage::QuarterCircleFillHandler> quarterCircleConcentration;
    engine::Ref<engine::ui::Text> textLogicAbilityScore;
    engine::Ref<engine::ui::Text> textLogicAbilityLevel;
    engine::Ref<KORVANTIS_UIPackage::QuarterCircleFillHandler> quarterCircleLogic;
    engine::Ref<engine::ui::Text> textTargetMinutesRemeningToday;
    engine::Ref<KORVANTIS_UIPackage::CircleFillHandler> circleFillTargetMinutesRemeningToday;
    engine::Ref<SmartString> smartStringBrainAges;
    engine::Ref<SmartString> smartStringPrivousScore;
    engine::Ref<SmartString> smartStringCurrentScore;
    engine::Ref<SmartString> smartStringCurrentScoreIntro;
    engine::Ref<SmartString> smartStringRemainingMinutes;
    // The played game's name; pointed at the game's table when the asset arrives.
    engine::Ref<engine::LocalizeStringEvent> localizeStringEventGameName;
    // Said once, in place of the ability grades, when the player's age is not known.
    engine::Ref<engine::ui::Text> textGradesNeedAge;
    // Shown when the session's record could not be written.
    engine::Ref<engine::GameObject> panelSaveFailed;
    engine::Ref<::Common::Utility::RecommendedTrainingListController> RTLC;

    [[nodiscard]] GameDataScriptableObject* GameData() const override { return _GameData; }
    void SetGameData(GameDataScriptableObject* gameData) { _GameData = gameData; }
    void InjectGameData(GameDataScriptableObject* gameData) override;

    void OnEnable() override;
    void Start() override;

    // The grade letter of a score against the current norm and the current player's age.
    [[nodiscard]] std::string GetLevel(int score) const;
    // Grades compare with players of the same age: without a readable birthday there is none.
    [[nodiscard]] bool PlayerAgeKnown() const;
    [[nodiscard]] int GerAgeRangeIndex(int age) const;

    void OnButtonAgainClicked();
    void OnButtonContinueTrainingClicked();
    void OnButtonBackClicked();
    // Outside coach mode the way home: "Root" as the only scene.
    void OnButtonHomeClicked();

    // True once SaveData has finished; until then every button is ignored.
    [[nodiscard]] bool IsSaved() const { return saved_; }
    // True once the start routine has run every step.
    [[nodiscard]] bool IsCompleted() const { return completed_; }

private:
    engine::Routine ShowResult();
    engine::Routine OnButtonAgainClickedWithCoroutine();
    [[nodiscard]] std::string SessionTrainingType() const;
    void ShowGameName();
    void DisplayPrivousScore();
    void DisplayWhyUngraded();
    void DisplayCurrentScore();
    void DisplayTotalTopicAndAnswerCount();
    void DisplayComplexScore();
    void DisplayTheTargetMinutesRemeningToday();
    void DisplayContinueButton();
    void SetCourseComplate();
    // Whether a press goes ahead: not before the save, not after a press that acted.
    bool TakePress(bool acts, const char* button);

    GameDataScriptableObject* _GameData = nullptr;
    bool saved_ = false;
    bool completed_ = false;
    bool pressTaken_ = false;
    // The player's report as this screen reads it, once, after the save.
    CsvTrainingReport::ScreenAreas report_;
};

} // namespace Games::Common::V2
