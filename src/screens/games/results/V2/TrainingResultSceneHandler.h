#pragma once

#include "games/framework/ITrainingResult.h"

#include "core/CsvTrainingReport.h"

#include "engine/core/ComponentT.h"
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

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    ::Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    engine::ui::Button* buttonContinueTraining = nullptr;
    engine::ui::Button* buttonAgain = nullptr;
    engine::ui::Button* buttonBack = nullptr;
    engine::ui::Text* textComplexAbilityScore = nullptr;
    engine::ui::Text* textReflexesAbilityScore = nullptr;
    engine::ui::Text* textReflexesAbilityLevel = nullptr;
    KORVANTIS_UIPackage::QuarterCircleFillHandler* quarterCircleReflexes = nullptr;
    engine::ui::Text* textMemoryAbilityScore = nullptr;
    engine::ui::Text* textMemoryAbilityLevel = nullptr;
    KORVANTIS_UIPackage::QuarterCircleFillHandler* quarterCircleMemory = nullptr;
    engine::ui::Text* textConcentrationAbilityScore = nullptr;
    engine::ui::Text* textConcentrationAbilityLevel = nullptr;
    KORVANTIS_UIPackage::QuarterCircleFillHandler* quarterCircleConcentration = nullptr;
    engine::ui::Text* textLogicAbilityScore = nullptr;
    engine::ui::Text* textLogicAbilityLevel = nullptr;
    KORVANTIS_UIPackage::QuarterCircleFillHandler* quarterCircleLogic = nullptr;
    engine::ui::Text* textTargetMinutesRemeningToday = nullptr;
    KORVANTIS_UIPackage::CircleFillHandler* circleFillTargetMinutesRemeningToday = nullptr;
    SmartString* smartStringBrainAges = nullptr;
    SmartString* smartStringPrivousScore = nullptr;
    SmartString* smartStringCurrentScore = nullptr;
    SmartString* smartStringCurrentScoreIntro = nullptr;
    SmartString* smartStringRemainingMinutes = nullptr;
    // The played game's name; pointed at the game's table when the asset arrives.
    engine::LocalizeStringEvent* localizeStringEventGameName = nullptr;
    // Shown when the session's record could not be written.
    engine::GameObject* panelSaveFailed = nullptr;
    ::Common::Utility::RecommendedTrainingListController* RTLC = nullptr;

    [[nodiscard]] GameDataScriptableObject* GameData() const override { return _GameData; }
    void SetGameData(GameDataScriptableObject* gameData) { _GameData = gameData; }
    void InjectGameData(GameDataScriptableObject* gameData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

    // The grade letter of a score against the current norm and the current player's age.
    [[nodiscard]] std::string GetLevel(int score) const;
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
