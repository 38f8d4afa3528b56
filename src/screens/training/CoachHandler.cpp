/*
 * Runs a coach course from its list to the last game. InitializeAndStart shows the list, whose
 * start button leads to a countdown and then to StartNextCourse; that picks an item, writes its
 * settings into the game data and loads its game. After a game the item is marked done and the
 * next is looked for, or AgainCurrentCourse replays it. With nothing left to play,
 * OpenCoachExtraApplication ends the course and closes the runner's scene. The search for open
 * items goes by their isFinished texts and by skipped_; currentActiveIndex_ merely follows it.
 */
#include "screens/training/CoachHandler.h"

#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "screens/training/CoachCourseCountdownHandler.h"
#include "screens/training/CoachCourseListHandler.h"
#include "screens/training/CoachExtraApplicationHandler.h"
#include "screens/training/CourseLimit.h"
#include "screens/training/CourseText.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/PlatformUtility.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/GameSessionGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Common {

namespace {

// The game just played leaves when its result has its data; the next one waits for that, for a
// moment at most, since one game runs at a time.
engine::Routine WaitForThePlayedGameToLeave() {
    constexpr double kMostSeconds = 3;
    // A wait begun at second 100 gives up at 103. The caller then loads its game even if another
    // is still named as running.
    const double giveUpAt = engine::Time::unscaledTime() + kMostSeconds;
    while (!Common::GameSessionGate::RunningGame().empty() && engine::Time::unscaledTime() < giveUpAt)
        co_await engine::NextFrame{};
}

// The action that a screen of the coach keeps: it looks the runner up when it runs, as the screen
// lives in another scene and may outlast it.
template <typename Action> std::function<void()> OnRunner(Action action) {
    // The returned function holds no pointer to the runner, and does nothing when Instance() finds
    // none.
    return [action] {
        if (auto* coach = CoachHandler::Instance()) action(*coach);
    };
}

} // namespace

void CoachHandler::OnEnable() {
    BecomeCurrent();
}

void CoachHandler::OnDisable() {
    StopBeingCurrent();
}

engine::Routine CoachHandler::WaitWhileRunning(engine::RoutineHandle run) {
    auto ended = engine::Until{[run] { return !run.isRunning(); }};
    co_await ended;
}

// The work runs as this component's own routine, and the caller merely waits on its handle until
// it no longer runs. CompletedCurrentCourse is split in the same way.
engine::Routine CoachHandler::InitializeAndStart(CourseList trainingCourseList, bool isLoop) {
    auto run = StartRoutine(RunInitializeAndStart(std::move(trainingCourseList), isLoop));
    auto wait = WaitWhileRunning(run);
    co_await wait;
}

engine::Routine CoachHandler::RunInitializeAndStart(CourseList trainingCourseList, bool isLoop) {
    co_await engine::NextFrame{};
    // The counts below and all later searches work on the list that Capped returns, not on the one
    // passed in.
    trainingCourseList_ = CourseLimit::Capped(std::move(trainingCourseList));
    isLoop_ = isLoop;
    // Skips hold for one course; a new one tries its games afresh.
    skipped_.clear();

    const auto items = trainingCourseList_ ? trainingCourseList_->data.size() : std::size_t{0};
    const auto finished =
        trainingCourseList_
            ? std::count_if(
                  trainingCourseList_->data.begin(), trainingCourseList_->data.end(),
                  [](const CourseItem& item) { return item && CourseText::IsExactly(item->isFinished, "1"); })
            : 0;
    // With 3 items of which one has "1", the index starts at 1 and the list is shown. With all
    // three at "1" the course goes straight to its end, unless it loops. An absent or empty list
    // compares 0 with 0 and ends the same way. A null item counts as an item but not as finished,
    // so it keeps the list on show. This routine ends once the list is loaded; the start button
    // carries the course on.
    if (static_cast<std::size_t>(finished) != items || isLoop_) {
        currentActiveIndex_ = static_cast<int>(finished);
        AddressableManager loader;
        auto show = AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<CoachCourseListHandler>(
            sceneReferenceCoachCoursesList.SceneName(), engine::LoadSceneMode::Additive,
            [this](CoachCourseListHandler& handler) { OnCoachCourseListActived(handler); }, false);
        co_await show;
        loader.Dispose();
    } else {
        auto finish = OnCourseVeskFinished();
        co_await finish;
    }
}

void CoachHandler::OnCoachCourseListActived(CoachCourseListHandler& handler) {
    handler.Refresh(trainingCourseList_);
    handler.OnButtonStartClicked =
        OnRunner([](CoachHandler& coach) { coach.OnCoachCourseListButtonActivityClicked(); });
    handler.OnButtonCancelClicked = OnRunner([](CoachHandler& coach) { coach.CoachExistWithCoroutine(); });
}

void CoachHandler::OnCoachCourseListButtonActivityClicked() {
    engine::Log::Info("開始訓練");
    StartRoutine(ShowCountdownScene());
}

void CoachHandler::StartNextCourseWithCoroutine() {
    // The mark has to come before HasNextCourse, or the item just played would still count as open
    // and get a countdown of its own.
    MarkPlayedCourseFinished();
    // A countdown to "the next training" with none left would promise a game that never comes.
    if (HasNextCourse())
        StartRoutine(ShowCountdownScene());
    else
        StartRoutine(FinishFromResult());
}

// The search writes to a local index, so asking does not move currentActiveIndex_. A yes is no
// promise of a game: whether the scene can be loaded is checked only in NextPlayableItem, and a
// looping course answers yes for any list with items.
bool CoachHandler::HasNextCourse() const {
    if (!trainingCourseList_) return false;
    if (isLoop_ && !trainingCourseList_->data.empty()) return true;
    int index = 0;
    return FindNextOpenAIItem(*trainingCourseList_, index, skipped_) != nullptr;
}

engine::Routine CoachHandler::FinishFromResult() {
    if (engine::SceneManager::IsLoaded(SceneNames::kTrainingResult)) {
        auto unload = AddressableManager::PUBLIC_UnloadSceneAsync(std::string(SceneNames::kTrainingResult));
        co_await unload;
    }
    auto finish = OnCourseVeskFinished();
    co_await finish;
}

void CoachHandler::AgainCurrentCourseWithCoroutine(const std::string& trainingType) {
    StartRoutine(AgainCurrentCourse(trainingType));
}

engine::Routine CoachHandler::ShowCountdownScene() {
    // The countdown can follow the course list or a result; only a loaded result scene has to go
    // first.
    if (engine::SceneManager::IsLoaded(SceneNames::kTrainingResult)) {
        auto unload = AddressableManager::PUBLIC_UnloadSceneAsync(std::string(SceneNames::kTrainingResult));
        co_await unload;
    }
    StartRoutine(AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<CoachCourseCountdownHandler>(
        sceneReferenceCoachCoursesCountdow.SceneName(), engine::LoadSceneMode::Additive,
        [this](CoachCourseCountdownHandler& handler) { OnCoachCourseCountdownActived(handler); }, false));
}

void CoachHandler::OnCoachCourseCountdownActived(CoachCourseCountdownHandler& handler) {
    handler.OnButtonCancelClicked = OnRunner([](CoachHandler& coach) { coach.CoachExistWithCoroutine(); });
    // The routine is started on the runner, since the countdown's own scene is closing when this
    // action runs.
    handler.OnButtonActivityClicked = OnRunner(
        [](CoachHandler& coach) { coach.StartRoutine(coach.OnCoachCourseCountdownButtonActivityClicked()); });
}

engine::Routine CoachHandler::OnCoachCourseCountdownButtonActivityClicked() {
    engine::Log::Info("開始課程或自動進入課程");
    // With no open item left the next step finishes the course, so the countdown never ends on an
    // empty screen.
    auto next = StartNextCourse();
    co_await next;
}

// The search begins at the front each time and takes the first AI item whose isFinished is exactly
// "0", so an item with a missing flag is neither open nor finished. With the flags "1", "0", "0",
// all AI items with a game, and the second one in skipped, it returns the third and sets index to
// 2. When nothing is found, index keeps its value.
CoachHandler::CourseItem CoachHandler::FindNextOpenAIItem(const CoachCourseListJsonObject::Root& course,
                                                          int& index,
                                                          const std::vector<CourseItem>& skipped) {
    for (std::size_t i = 0; i < course.data.size(); ++i) {
        const auto& item = course.data[i];
        if (!item || !item->isAI || !CourseText::IsExactly(item->isFinished, "0")) continue;
        // Items are compared by pointer, so skipping one leaves another item of the same game
        // open.
        if (std::find(skipped.begin(), skipped.end(), item) != skipped.end()) continue;
        if (!item->trainingType || item->trainingType->empty()) {
            engine::Log::Error("Course item " + std::to_string(i) + " names no game; it is skipped");
            continue;
        }
        index = static_cast<int>(i);
        return item;
    }
    return nullptr;
}

CoachHandler::CourseItem CoachHandler::NextPlayableItem() {
    // Each turn either returns or adds one more item to skipped_, which both searches below leave
    // out, so the loop comes to an end.
    while (trainingCourseList_) {
        CourseItem item = FindNextOpenAIItem(*trainingCourseList_, currentActiveIndex_, skipped_);
        // A looping course with no open item falls back on its first item, whatever that item's
        // isFinished and isAI say. If it is null, names no game or was skipped, the result is none
        // and the course ends.
        if (!item && isLoop_ && !trainingCourseList_->data.empty()) {
            currentActiveIndex_ = 0;
            item = trainingCourseList_->data.front();
            if (item && (!item->trainingType || item->trainingType->empty())) item = nullptr;
            if (std::find(skipped_.begin(), skipped_.end(), item) != skipped_.end()) item = nullptr;
        }
        // Reading trainingType is valid here: both ways of getting an item have ruled out a
        // missing or empty one.
        if (!item || AddressableManager::CanLoadScene(*item->trainingType)) return item;
        SkipUnloadable(item);
    }
    return nullptr;
}

void CoachHandler::SkipUnloadable(const CourseItem& item) {
    engine::Log::Error("課程項目 " + item->trainingType.value_or("") + " 的遊戲無法載入，跳到下一個課程項目");
    PlatformUtility::DisplayToast(
        engine::Localization::GetOr("Coach", "KEY_GAME_SKIPPED_TOAST", kGameSkippedToast));
    // The item's isFinished stays as it is; a skipped item is left out of this course but never
    // counted as done.
    skipped_.push_back(item);
}

engine::Routine CoachHandler::StartNextCourse() {
    co_await engine::NextFrame{};
    CourseItem item = NextPlayableItem();
    if (!item) {
        // Also for an empty course or one whose first item names no game: the course ends here.
        auto finish = OnCourseVeskFinished();
        co_await finish;
        co_return;
    }

    engine::Log::Info("currentActiveIndex: " + std::to_string(currentActiveIndex_));
    currentSceneName_ = *item->trainingType;
    // The settings are written before the load, so they are in place when the game's scene starts.
    // playingCourse_ then remembers the item for MarkPlayedCourseFinished.
    ApplyCourseToGameData(*item, true);
    playingCourse_ = item;

    auto leaving = WaitForThePlayedGameToLeave();
    co_await leaving;
    AddressableManager loader;
    // The load callback is the only sign of success. It writes to a local of this routine, which
    // stays alive because the routine itself waits for the load.
    bool loaded = false;
    auto load =
        AddressableManager::PUBLIC_LoadSceneAsync(currentSceneName_, engine::LoadSceneMode::Additive, false,
                                                  [&loaded](engine::Scene&) { loaded = true; });
    co_await load;
    loader.Dispose();
    if (!loaded) {
        // Nothing would run and coach mode would stay on: the course goes on without this item.
        playingCourse_ = nullptr;
        SkipUnloadable(item);
        // The failed item is in skipped_ by now, so the nested call picks a different one or ends
        // the course.
        auto next = StartNextCourse();
        co_await next;
        co_return;
    }
    // Only a loaded game gets here. The next search sets the index anew when it finds an open
    // item, so the choice of game does not rest on this step.
    ++currentActiveIndex_;
    engine::Log::Info("currentActiveIndex: " + std::to_string(currentActiveIndex_) +
                      ", count: " + std::to_string(trainingCourseList_->data.size()));
}

void CoachHandler::ApplyCourseToGameData(const CoachCourseListJsonObject::Data& item,
                                         bool isCourseStart) const {
    if (!gameListConfigureGroup) {
        engine::Log::Error("CoachHandler has no game lists; the course's settings are not applied");
        return;
    }
    const std::string tag = item.trainingType.value_or("");
    // A text that gives no number leaves the matching level in the game data as it was.
    const auto time = CourseText::WholeNumberOrLog(item.trainingTime, "trainingTime", tag);
    const auto difficulty = CourseText::WholeNumberOrLog(item.difficulty, "difficulty", tag);
    for (auto* list : gameListConfigureGroup->GameListConfigs()) {
        if (!list) continue;
        for (auto* game : list->GetActivityList()) {
            if (game->Tag != tag) continue;
            if (auto* data = game->GameData) {
                // A replay leaves IsAIRecommended alone and uses the item's own time even in debug
                // mode. For a time of 3, a course start writes 0 in debug mode and 3 otherwise.
                if (isCourseStart) data->IsAIRecommended = item.isAI;
                if (isCourseStart && IsDebugMode)
                    data->timeLevel = 0;
                else if (time)
                    data->timeLevel = *time;
                if (difficulty) data->difficultyLevel = *difficulty;
            }
            // This leaves the current list only: a game that appears in several lists gets the
            // settings in each, at its first match there.
            break;
        }
    }
}

void CoachHandler::MarkPlayedCourseFinished() {
    // The result screen marks the displayed list's item, which is this course's own only until that
    // list is rebuilt; without this mark the course would play the same item again and again.
    if (!playingCourse_ || CourseText::IsExactly(playingCourse_->isFinished, "1")) return;
    // The text "1" takes the item out of FindNextOpenAIItem, which accepts only "0". A second call
    // for the same item changes nothing.
    playingCourse_->isFinished = "1";
    engine::Log::Info("Course item " + playingCourse_->trainingType.value_or("") + " is done");
}

// The type is taken by value because the routine runs on after the call that started it, when the
// caller's string may be gone.
engine::Routine CoachHandler::AgainCurrentCourse(std::string trainingType) {
    co_await engine::NextFrame{};
    if (engine::SceneManager::IsLoaded(SceneNames::kTrainingResult)) {
        auto unload = AddressableManager::PUBLIC_UnloadSceneAsync(std::string(SceneNames::kTrainingResult));
        co_await unload;
    }
    CourseItem item;
    if (trainingCourseList_) {
        // The first item of that type supplies the levels. playingCourse_ and the index are not
        // touched, so a finished replay still marks the item that was being played.
        auto found = std::find_if(
            trainingCourseList_->data.begin(), trainingCourseList_->data.end(),
            [&trainingType](const CourseItem& i) { return i && i->trainingType == trainingType; });
        if (found != trainingCourseList_->data.end()) item = *found;
    }
    if (item)
        ApplyCourseToGameData(*item, false);
    else
        engine::Log::Error("No course item for " + trainingType +
                           "; the game plays again with its own settings");

    auto leaving = WaitForThePlayedGameToLeave();
    co_await leaving;
    AddressableManager loader;
    auto load =
        AddressableManager::PUBLIC_LoadSceneAsync(trainingType, engine::LoadSceneMode::Additive, false);
    co_await load;
    loader.Dispose();
}

engine::Routine CoachHandler::CompletedCurrentCourse() {
    auto run = StartRoutine(RunCompletedCurrentCourse());
    auto wait = WaitWhileRunning(run);
    co_await wait;
}

engine::Routine CoachHandler::RunCompletedCurrentCourse() {
    co_await engine::NextFrame{};
    // The mark comes first so that StartNextCourse does not pick the same item again. This path
    // goes to the next game without a countdown.
    MarkPlayedCourseFinished();
    auto notify = NotifyCourseCompleted();
    co_await notify;
    auto next = StartNextCourse();
    co_await next;
}

engine::Routine CoachHandler::NotifyCourseCompleted() {
    if (!networkSourceRequester) {
        engine::Log::Error("CoachHandler has no backend client; the training day is not reported");
        co_return;
    }
    // The next game does not wait for the server.
    networkSourceRequester->ReportTrainingDayBehind();
    co_return;
}

engine::Routine CoachHandler::OnCourseVeskFinished() {
    auto open = OpenCoachExtraApplication();
    co_await open;
}

engine::Routine CoachHandler::OpenCoachExtraApplication() {
    currentActiveIndex_ = 0;
    AddressableManager loader;
    if (PlatformUtility::IsMovarixInstalled()) {
        // The hand-off scene is awaited before CoachExist, whose unload ends this runner. It gets
        // no callback, so no button actions are set on it from here.
        auto open = AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<CoachExtraApplicationHandler>(
            SceneNames::kCoachExtraApplication, engine::LoadSceneMode::Additive, {}, false);
        co_await open;
    } else {
        PlatformUtility::DisplayToast(
            engine::Localization::GetOr("Coach", "KEY_NO_LAUNCHER_TOAST", kNoLauncherToast));
    }
    loader.Dispose();
    auto exit = CoachExist();
    co_await exit;
}

engine::Routine CoachHandler::CoachExist() {
    // The runner is gone once the unload is done; nothing after it may touch this.
    engine::Scene* scene = gameObject().scene();
    if (!scene) co_return;
    auto unload = AddressableManager::PUBLIC_UnloadSceneAsync(*scene);
    co_await unload;
}

// This is the plain call for the cancel actions of the list and the countdown. Those scenes close
// themselves; this closes the runner's own.
void CoachHandler::CoachExistWithCoroutine() {
    StartRoutine(CoachExist());
}

} // namespace Common
