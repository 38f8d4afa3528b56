/*
 * Runs the result screen as one long routine: wait for the game's asset, save the session, fetch
 * the norm, read the report back, fill the widgets and refresh the recommended list. The order
 * matters, since the display steps read what the earlier ones left in playerConfigure and report_,
 * and DisplayWhyUngraded reworks lines that the score steps have already filled. The buttons run
 * beside that routine and meet it only in saved_, which opens them. TakePress then lets a single
 * acting press through, and that press replays the game, goes on with the course, leaves the coach
 * or loads the root scene.
 */
#include "screens/results/V2/TrainingResultSceneHandler.h"

#include "core/FileStorageManager.h"
#include "core/GameDataScriptableObject.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SmartString.h"
#include "core/SystemUtility.h"
#include "core/TrainingResultFigures.h"
#include "framework/widgets/CircleFillHandler.h"
#include "framework/widgets/QuarterCircleFillHandler.h"
#include "screens/training/CoachHandler.h"
#include "screens/training/CourseItemState.h"
#include "screens/training/ICoachCourseRunner.h"
#include "screens/training/RecommendedTrainingListController.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Format.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Games::Common::V2 {
namespace {

using ::Common::CoachHandler;
using ::Common::ICoachCourseRunner;
using Figures = TrainingResultFigures;

std::string Whole(long long value) {
    return engine::Format::Int(value);
}

// Cuts the fraction off instead of rounding, so 79.9 reads 79 and a score is not shown as higher
// than it is.
std::string WholePart(float value) {
    return Whole(static_cast<long long>(std::trunc(value)));
}

// Like the helpers after it, skips a null widget, so a scene that leaves one unassigned still
// fills the rest.
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetValue(SmartString* smart, const std::string& value) {
    if (smart) smart->SetSmartValueAndRefresh(value);
}

// Fills the second slot of a line: the grade letter beside a score, or the correct answers beside
// the topic count.
void SetValue1(SmartString* smart, const std::string& value) {
    if (smart) smart->SetSmartValue1AndRefresh(value);
}

void SetGauge(KORVANTIS_UIPackage::CircleFillHandler* gauge, float value) {
    if (gauge) gauge->fillValue = value;
}

} // namespace

void TrainingResultSceneHandler::InjectGameData(GameDataScriptableObject* gameData) {
    engine::Log::Warning("InjectGameData");
    _GameData = gameData;
}

void TrainingResultSceneHandler::OnEnable() {
    if (buttonAgain) buttonAgain->onClick.Subscribe(*this, [this] { OnButtonAgainClicked(); });
    if (buttonContinueTraining)
        buttonContinueTraining->onClick.Subscribe(*this, [this] { OnButtonContinueTrainingClicked(); });
    if (buttonBack) buttonBack->onClick.Subscribe(*this, [this] { OnButtonBackClicked(); });
}

void TrainingResultSceneHandler::Start() {
    StartRoutine(ShowResult());
}

// Grades against playerConfigure->TrainingNorm as it stands at the call, so a letter asked for
// before the norm is there would not match the game. Without playerConfigure the result is the
// neutral letter; without a current player the birthday goes on as nullopt.
std::string TrainingResultSceneHandler::GetLevel(int score) const {
    engine::Log::Info("GetLevel");
    if (!playerConfigure) return std::string(Figures::kNeutralLetter);
    const auto& player = playerConfigure->CurrentPlayer();
    return Figures::GetLevel(score, playerConfigure->TrainingNorm, player ? player->birthday : std::nullopt,
                             engine::LocalDateTime::FromTimePoint(engine::Time::Now()));
}

// Needs three things at once: a current player, a birthday on it, and a birthday that ParseLenient
// can read. The conditional makes a temporary optional, which the const reference keeps alive
// until the return.
bool TrainingResultSceneHandler::PlayerAgeKnown() const {
    const auto& player = playerConfigure ? playerConfigure->CurrentPlayer() : std::nullopt;
    return player && player->birthday && engine::DateFormat::ParseLenient(*player->birthday);
}

int TrainingResultSceneHandler::GerAgeRangeIndex(int age) const {
    engine::Log::Info("GerAgeRangeIndex");
    return Figures::GerAgeRangeIndex(age);
}

engine::Routine TrainingResultSceneHandler::ShowResult() {
    // Saving before the asset is here would save an empty session.
    auto injected = engine::Until{[this] { return _GameData != nullptr; }};
    co_await injected;
    // The steps below use both pointers without a check, so the routine ends here when one is
    // missing. Nothing has been saved by then, so saved_ stays false and TakePress goes on
    // refusing presses.
    if (!playerConfigure || !networkSourceRequester) {
        engine::Log::Error("結果畫面沒有玩家設定或後端連線，無法顯示結果");
        co_return;
    }
    ShowGameName();
    bool allWritten = false;
    auto save = _GameData->SaveData(&allWritten);
    co_await save;
    // Set when the save has ended, even if not everything was written; the panel tells the player
    // about a failed write while the buttons become usable.
    saved_ = true;
    if (!allWritten && panelSaveFailed) panelSaveFailed->SetActive(true);

    // Awaited before any display step, because GetLevel reads the training norm for every letter
    // drawn below.
    auto norm = networkSourceRequester->POST_GetTrainingNorm(SessionTrainingType());
    co_await norm;

    // The previous score needs this session's row and the one before it.
    constexpr std::size_t kHistoryRowsShown = 2;
    // Fills report_ for two later steps: gameHistory for DisplayPrivousScore and abilityScoreArea
    // for DisplayComplexScore. Read earlier, it would lack the session that was just saved.
    report_ =
        FileStorageManager().ReadCSVScreenAreas(*playerConfigure, SessionTrainingType(), kHistoryRowsShown);
    DisplayPrivousScore();
    DisplayCurrentScore();
    DisplayTotalTopicAndAnswerCount();
    DisplayComplexScore();
    // Has to follow the score steps: it hides ability letters they have set and checks which entry
    // DisplayPrivousScore chose for its line.
    DisplayWhyUngraded();
    DisplayTheTargetMinutesRemeningToday();
    DisplayContinueButton();
    SetCourseComplate();

    if (RTLC) {
        auto refresh = RTLC->RefreshTrainingList();
        co_await refresh;
    }
    completed_ = true;
}

std::string TrainingResultSceneHandler::SessionTrainingType() const {
    // The type in LastGamePlayedData wins over the one in the asset. The norm request and the
    // history lookup both ask here, so the letters and the previous score belong to the same game.
    // playerConfigure must not be null, which ShowResult checks before the first call.
    const auto& last = playerConfigure->LastGamePlayedData;
    if (last && last->training_type) return *last->training_type;
    return _GameData ? _GameData->trainingType : std::string();
}

void TrainingResultSceneHandler::ShowGameName() {
    if (localizeStringEventGameName && !_GameData->trainingType.empty())
        localizeStringEventGameName->SetTableAndEntry(_GameData->trainingType, "KEY_GAME_NAME");
}

void TrainingResultSceneHandler::DisplayPrivousScore() {
    engine::Log::Info("DisplayPrivousScore");
    const auto previous = Figures::PreviousScore(report_.gameHistory, SessionTrainingType());
    if (!previous) {
        // A first session has nothing to compare with; a score of 0 there would read as a bad last time.
        if (smartStringPrivousScore && smartStringPrivousScore->localizeStringEvent)
            smartStringPrivousScore->localizeStringEvent->SetEntry(std::string(kNoPreviousScoreEntry));
        return;
    }
    SetValue(smartStringPrivousScore, Whole(*previous));
    SetValue1(smartStringPrivousScore, GetLevel(*previous));
}

void TrainingResultSceneHandler::DisplayCurrentScore() {
    engine::Log::Info("DisplayCurrentScore");
    const auto& last = playerConfigure->LastGamePlayedData;
    // Prefers the score kept in LastGamePlayedData and asks the asset for one only when there is
    // no such record.
    const int score = last ? last->fraction : _GameData->GerFraction();
    SetValue(smartStringCurrentScore, Whole(score));
    SetValue1(smartStringCurrentScore, GetLevel(score));
}

void TrainingResultSceneHandler::DisplayTotalTopicAndAnswerCount() {
    engine::Log::Info("DisplayTotalTopicAndAnswerCount");
    const auto& last = playerConfigure->LastGamePlayedData;
    // Topics go into the first slot and correct answers into the second: 20 topics with 17 right
    // give 20 and 17. Both numbers follow the same choice of source, so a line never mixes the
    // record with the asset.
    SetValue(smartStringCurrentScoreIntro,
             Whole(last ? last->total_number : _GameData->GetTotalTopicCount()));
    SetValue1(smartStringCurrentScoreIntro,
              Whole(last ? last->answer_number : _GameData->GetTotalAnswerCorrectCount()));
}

void TrainingResultSceneHandler::DisplayComplexScore() {
    engine::Log::Info("DisplayComplexScore");
    const auto abilities = Figures::ReadAbilities(report_.abilityScoreArea);
    // Without ability data the gauges, the complex score and the brain age keep what the scene
    // gave them, rather than showing zeros that would read as results.
    if (!abilities) {
        engine::Log::Info("沒有能力分數可顯示");
        return;
    }
    const auto& radar = abilities->radar;
    // Text and gauge come from the same radar value, but only the text is cut to a whole number:
    // for 72.8 the text reads 72, while GaugeValue still receives 72.8.
    const auto show = [](engine::ui::Text* score, KORVANTIS_UIPackage::QuarterCircleFillHandler* gauge,
                         float value) {
        SetText(score, WholePart(value));
        SetGauge(gauge, Figures::GaugeValue(value));
    };
    show(textReflexesAbilityScore, quarterCircleReflexes, radar.reflexes);
    show(textConcentrationAbilityScore, quarterCircleConcentration, radar.concentration);
    show(textLogicAbilityScore, quarterCircleLogic, radar.logic);
    show(textMemoryAbilityScore, quarterCircleMemory, radar.memory);

    // One whole number feeds both the complex score and the brain age, so the two cannot disagree
    // through rounding.
    const int complex = Figures::ComplexScore(radar);
    SetText(textComplexAbilityScore, Whole(complex));
    SetValue(smartStringBrainAges, Whole(SystemUtility::CalculateBrainAges(complex)));

    // Every ability is graded against the norm of the game just played, as designed.
    const auto& scores = abilities->scores;
    // The letters are graded from scores, not from the radar values shown on the gauges. The cast
    // drops the fraction, so 64.9 is graded as 64.
    SetText(textReflexesAbilityLevel, GetLevel(static_cast<int>(scores.reflexes)));
    SetText(textConcentrationAbilityLevel, GetLevel(static_cast<int>(scores.concentration)));
    SetText(textLogicAbilityLevel, GetLevel(static_cast<int>(scores.logic)));
    SetText(textMemoryAbilityLevel, GetLevel(static_cast<int>(scores.memory)));
}

// Rather than a dash after the score and under every ability, one line says why there are no grades.
void TrainingResultSceneHandler::DisplayWhyUngraded() {
    // The note is switched both ways, so it is also hidden when the age is known. An unknown age
    // goes on to remove the ability letters and to move the score lines to entries without a
    // grade.
    const bool ungraded = !PlayerAgeKnown();
    if (textGradesNeedAge) textGradesNeedAge->gameObject().SetActive(ungraded);
    if (!ungraded) return;
    for (engine::ui::Text* level : {textReflexesAbilityLevel.get(), textConcentrationAbilityLevel.get(),
                                    textLogicAbilityLevel.get(), textMemoryAbilityLevel.get()})
        if (level) level->gameObject().SetActive(false);
    const auto useEntry = [](SmartString* line, std::string_view entry) {
        if (line && line->localizeStringEvent) line->localizeStringEvent->SetEntry(std::string(entry));
    };
    useEntry(smartStringCurrentScore, kUngradedScoreEntry);
    // A line already set to the no-previous-score entry is left alone: switching it to the
    // ungraded entry would announce an earlier score that does not exist.
    if (smartStringPrivousScore && smartStringPrivousScore->localizeStringEvent &&
        smartStringPrivousScore->localizeStringEvent->StringReference().entry != kNoPreviousScoreEntry)
        useEntry(smartStringPrivousScore, kUngradedPreviousScoreEntry);
}

void TrainingResultSceneHandler::DisplayTheTargetMinutesRemeningToday() {
    engine::Log::Info("DisplayTheTargetMinutesRemeningToday");
    const int remaining = playerConfigure->DailyRemainingMinutes();
    const int goal = playerConfigure->DailyGoalMinutes();
    SetText(textTargetMinutesRemeningToday, Whole(remaining));
    SetValue(smartStringRemainingMinutes, Whole(remaining));
    // The gauge shows the part already done, not the part left: with a goal of 30 minutes and 12
    // remaining, it gets the share of 18 in 30.
    SetGauge(circleFillTargetMinutesRemeningToday,
             Figures::Percent(static_cast<float>(goal - remaining), static_cast<float>(goal)));
}

void TrainingResultSceneHandler::DisplayContinueButton() {
    engine::Log::Info("DisplayContinueButton");
    if (!buttonContinueTraining) return;
    buttonContinueTraining->SetInteractable(true);
    // Only the group around the button depends on the coach. Without a CoachHandler its active
    // state stays as the scene set it.
    if (CoachHandler::Instance())
        if (auto* group = buttonContinueTraining->gameObject().parent()) group->SetActive(true);
}

void TrainingResultSceneHandler::SetCourseComplate() {
    engine::Log::Info("SetCourseComplate");
    const auto& displayed = playerConfigure->CoachCourseListFromLocalRecommended;
    if (!displayed) return;
    // Null entries are passed over, and the search stops at the first entry of this game, so one
    // item is marked per session even if the list names the game twice.
    const auto item = std::find_if(displayed->data.begin(), displayed->data.end(), [this](const auto& entry) {
        return entry && entry->trainingType == _GameData->trainingType;
    });
    if (item != displayed->data.end()) ::Common::CourseItemState::MarkFinished(**item);
}

// Both refusals come before acts is considered, and acts is what an accepted press returns.
// Outside coach mode a press on continue passes false, leaves pressTaken_ unset and does nothing,
// so a press on again afterwards still goes through.
bool TrainingResultSceneHandler::TakePress(bool acts, const char* button) {
    if (!saved_) {
        engine::Log::Info(std::string("訓練尚未儲存完成，忽略按鈕：") + button);
        return false;
    }
    if (pressTaken_) {
        engine::Log::Info(std::string("已經處理過按鈕，忽略：") + button);
        return false;
    }
    // A press that does nothing (a coach button outside coach mode) leaves the others usable.
    if (acts) pressTaken_ = true;
    return acts;
}

void TrainingResultSceneHandler::OnButtonAgainClicked() {
    if (TakePress(true, "again")) StartRoutine(OnButtonAgainClickedWithCoroutine());
}

engine::Routine TrainingResultSceneHandler::OnButtonAgainClickedWithCoroutine() {
    // Copied into the routine's own frame, so the name stays valid across the awaits whatever
    // happens to the asset.
    const std::string trainingType = _GameData->trainingType;
    // In coach mode the runner handles the replay, so this screen neither loads the game nor
    // unloads itself here.
    if (auto* runner = ICoachCourseRunner::Current()) {
        runner->AgainCurrentCourseWithCoroutine(trainingType);
        co_return;
    }
    ::Common::AddressableManager loader;
    // The game is loaded beside this scene and awaited before the unload. The other order would
    // end this routine together with its scene before the game had been loaded.
    auto load = loader.PUBLIC_LoadSceneAsync(trainingType, engine::LoadSceneMode::Additive, false);
    co_await load;
    if (auto* scene = gameObject().scene()) {
        // The routine ends with this scene; nothing follows the unload.
        auto unload = loader.PUBLIC_UnloadSceneAsync(*scene);
        co_await unload;
    }
    loader.Dispose();
}

void TrainingResultSceneHandler::OnButtonContinueTrainingClicked() {
    auto* runner = ICoachCourseRunner::Current();
    // The null test travels as the acts argument, so a true result also proves that runner can be
    // dereferenced.
    if (TakePress(runner != nullptr, "continue")) runner->StartNextCourseWithCoroutine();
}

void TrainingResultSceneHandler::OnButtonBackClicked() {
    auto* coach = CoachHandler::Instance();
    // As with the continue button, a true result means coach is not null.
    if (TakePress(coach != nullptr, "back")) coach->CoachExistWithCoroutine();
}

void TrainingResultSceneHandler::OnButtonHomeClicked() {
    if (!TakePress(true, "home")) return;
    StartRoutine(::Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kRoot,
                                                                     engine::LoadSceneMode::Single, true));
}

} // namespace Games::Common::V2
