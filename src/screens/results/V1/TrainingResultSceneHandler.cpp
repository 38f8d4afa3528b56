/*
 * Draws the result of a finished session, saves it, and then either waits for the back button or
 * lets a running coach course go on. Start launches a routine that waits for the end of the first
 * frame and then for InjectGameData to supply the asset; the score is drawn first and the save
 * awaited after it. The flag saved_ links the routine to the button, whose presses are dropped
 * until it is set. When a course runner exists, the routine reports the completed item to it and
 * afterwards unloads this scene.
 */
#include "screens/results/V1/TrainingResultSceneHandler.h"

#include "framework/games/CommentTextScriptableObject.h"

#include "core/GameDataScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "core/TrainingResultFigures.h"
#include "screens/training/ICoachCourseRunner.h"
#include "services/scenes/AddressableManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/data/Format.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/routine/Awaitables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace Games::Common::V1 {

void TrainingResultSceneHandler::InjectGameData(GameDataScriptableObject* gameData) {
    engine::Log::Warning("InjectGameData");
    _GameData = gameData;
}

void TrainingResultSceneHandler::OnEnable() {
    if (buttonBack) buttonBack->onClick.Subscribe(*this, [this] { OnReturnButtonClicked(); });
}

void TrainingResultSceneHandler::Start() {
    StartRoutine(StartFromFirstFrame());
}

void TrainingResultSceneHandler::OnReturnButtonClicked() {
    // Leaving before the save ends would cut the save short with this scene.
    if (!saved_ || returning_) return;
    // Set before the load starts, so a second click during the load cannot start another one.
    returning_ = true;
    StartRoutine(::Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kRoot,
                                                                     engine::LoadSceneMode::Single, true));
}

engine::Routine TrainingResultSceneHandler::StartFromFirstFrame() {
    co_await engine::EndOfFrame{};
    auto show = ShowResultWithGameData();
    co_await show;
}

engine::Routine TrainingResultSceneHandler::ShowResultWithGameData() {
    // Saving before the asset is here would save an empty session.
    auto injected = engine::Until{[this] { return _GameData != nullptr; }};
    co_await injected;
    // The training type doubles as the name of the localization table, so an empty type leaves the
    // label as it is.
    if (localizeStringEventGameName && !_GameData->trainingType.empty())
        localizeStringEventGameName->SetTableAndEntry(_GameData->trainingType, "KEY_GAME_NAME");
    ShowScore(_GameData->GerFraction());
    bool allWritten = false;
    auto save = _GameData->SaveData(&allWritten);
    co_await save;
    // Set whatever allWritten says: a failed write shows the panel but still lets the player
    // leave.
    saved_ = true;
    if (!allWritten && panelSaveFailed) panelSaveFailed->SetActive(true);
    if (auto* runner = ::Common::ICoachCourseRunner::Current()) {
        auto next = GoOnWithTheCourse(*runner);
        co_await next;
    }
}

engine::Routine TrainingResultSceneHandler::GoOnWithTheCourse(::Common::ICoachCourseRunner& runner) {
    auto completed = runner.CompletedCurrentCourse();
    co_await completed;
    // The next item is on its way; this screen would otherwise stay under it for the rest of the course.
    if (auto* scene = gameObject().scene()) {
        auto unload = ::Common::AddressableManager::PUBLIC_UnloadSceneAsync(*scene);
        co_await unload;
    }
}

std::string TrainingResultSceneHandler::CommentFor(int total, const GameDataScriptableObject& game,
                                                   const CommentTextScriptableObject& words) {
    // Tested from the top threshold down, so the first match wins and each bound is inclusive.
    // With Superb 90, Excellent 70 and Good 50, a total of 70 gives excellent() and 49 falls
    // through to notBad().
    if (total >= game.Superb) return words.superb();
    if (total >= game.Excellent) return words.excellent();
    if (total >= game.Good) return words.good();
    return words.notBad();
}

// Reads _GameData without a check, so it may run only after the wait in ShowResultWithGameData.
void TrainingResultSceneHandler::ShowScore(int total) {
    if (textComment && commentTextData) textComment->SetText(CommentFor(total, *_GameData, *commentTextData));
    if (sliderScoreProgress)
        sliderScoreProgress->SetValue(
            TrainingResultFigures::Share(static_cast<float>(total), static_cast<float>(_GameData->Superb)));
    if (textCurrentTimesScore) textCurrentTimesScore->SetText(engine::Format::Int(total));
    // The number is shown without its sign because the arrow carries the direction: a scoreGap of
    // -12 reads 12 beside the worse arrow. Widening before abs keeps the lowest 32-bit value from
    // overflowing.
    if (textBetterOrWorseScore)
        textBetterOrWorseScore->SetText(
            engine::Format::Int(std::abs(static_cast<long long>(_GameData->scoreGap))));
    // A gap of 0 counts as progress, so an equal score gets the progress arrow.
    if (imageBetterOrWorse)
        imageBetterOrWorse->SetSprite(_GameData->scoreGap < 0 ? spriteWorseArrow : spriteProgressArrow);
}

} // namespace Games::Common::V1
