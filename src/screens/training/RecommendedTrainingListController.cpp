/*
 * Turns today's course into a row of game tiles and opens the guide of the game that is tapped. An
 * account's course arrives through the requester's event and a guest's is built here; both pass
 * through OnGetOfflineCourseWithID, which validates the course and picks today's items.
 * CombineOtherCourses then stores the AI list and the displayed list in the shared player
 * configuration before the tiles are filled. A tap reads the displayed list back from that
 * configuration, so the list has to be stored before a tile can open anything.
 */
#include "screens/training/RecommendedTrainingListController.h"

#include "screens/training/CoachHandler.h"
#include "screens/training/CourseItemState.h"
#include "screens/training/GameListContentPageChild.h"
#include "services/platform/PlatformUtility.h"

#include "core/GameDataScriptableObject.h"
#include "core/GameListConfigureGroupScriptableObject.h"
#include "core/GameListConfigureScriptableObject.h"
#include "core/GameListElement.h"
#include "core/OfflineCsvPathCourseJsonObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Format.h"
#include "engine/data/Parse.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Common::Utility {
namespace {

constexpr std::string_view kGuestTrainingTime = "1";
constexpr std::string_view kGuestDifficulty = "1";
constexpr int kGuestGameCount = 2;

// The guest course is stamped with this text and the search for today's entry compares against it,
// so both depend on the one format. The comparison is on text: a day or month below ten needs its
// leading zero, or the day is not found.
std::string TodayText() {
    return engine::DateFormat::Format(engine::LocalDateTime::FromTimePoint(engine::Time::Now()),
                                      "yyyy-MM-dd");
}

// A missing value becomes empty text. FindActiveGame rejects an empty tag, so an item without a
// training type ends up with no tile.
std::string Text(const std::optional<std::string>& value) {
    return value.value_or("");
}

// A missing text contains nothing, not even an empty part.
bool Contains(const std::optional<std::string>& text, std::string_view part) {
    return text && text->find(part) != std::string::npos;
}

// A course number as a whole number; none when the text does not hold one.
std::optional<int> CourseNumber(const std::optional<std::string>& text) {
    return text ? engine::Parse::Int(*text) : std::nullopt;
}

} // namespace

void RecommendedTrainingListController::OnEnable() {
    // Without a requester there is nothing to listen to, and RefreshTrainingList gives up for the
    // same reason.
    if (!networkSourceRequester) return;
    networkSourceRequester->OnGetOfflineCourseWithID.Subscribe(
        *this, [this](const OfflineCourseList& course) { OnGetOfflineCourseWithID(course); });
}

engine::Routine RecommendedTrainingListController::RefreshTrainingList() {
    engine::Log::Info("RefreshTrainingList");
    co_await engine::NextFrame{};
    if (!playerConfigure || !networkSourceRequester) {
        engine::Log::Error("推薦清單沒有玩家設定或後端連線，無法更新");
        co_return;
    }
    // Account mode alone is not enough: an account that is not logged in gets the guest course.
    // The account branch takes no course from the awaited request; the tiles change only when the
    // subscribed event delivers one. The purchased games are requested after the course request
    // has finished.
    if (playerConfigure->LoginMode == SystemUtility::LoginMode::Account && playerConfigure->IsLoginIn()) {
        auto course = networkSourceRequester->RequestToGetAIOfflineCourse();
        co_await course;
        auto download = networkSourceRequester->RequestToDownloadPurchasedGames();
        co_await download;
    } else {
        auto guest = RequestToGetAIOfflineCourseForGuest();
        co_await guest;
    }
}

void RecommendedTrainingListController::RefreshTrainingListCoroutine() {
    StartRoutine(RefreshTrainingList());
}

// The course has the same shape as a downloaded one: one root, one element with this app's name
// and one day, today. It therefore passes every check in CourseError, and confirming the error
// dialog, which starts this routine, cannot lead straight back to the dialog.
engine::Routine RecommendedTrainingListController::RequestToGetAIOfflineCourseForGuest() {
    engine::Log::Info("RequestToGetAIOfflineCourseForGuest");
    co_await engine::NextFrame{};
    OfflineCsvPathCourseJsonObject::DailyList today;
    today.prescription_date = TodayText();
    for (int game = 1; game <= kGuestGameCount; ++game) {
        OfflineCsvPathCourseJsonObject::DailyElement item;
        // The template has a fixed zero before the number, so game 1 gives "bm01" and game 2 gives
        // "bm02". The two-digit form holds only up to 9; game 10 would give "bm010".
        item.training_type = engine::Format::Template("bm0{0}", game);
        item.training_time = std::string(kGuestTrainingTime);
        item.difficulty = std::string(kGuestDifficulty);
        item.isFinished = CourseItemState::kOpen;
        today.daily_training_data.push_back(std::move(item));
    }
    OfflineCsvPathCourseJsonObject::Element element;
    element.app_name = std::string(SystemUtility::KEY_APP_NAME);
    element.daily_training_list.push_back(std::move(today));
    OfflineCsvPathCourseJsonObject::Root root;
    root.data.push_back(std::move(element));
    OnGetOfflineCourseWithID(std::vector<OfflineCsvPathCourseJsonObject::Root>{std::move(root)});
}

void RecommendedTrainingListController::OnGetOfflineCourseWithID(
    const OfflineCourseList& offlineCsvPathCourseJson) {
    engine::Log::Info("OnGetOfflineCourseWithID");
    // Everything below relies on this check: it guarantees a course, a first root and an element
    // of this app, which is why app is dereferenced without another test.
    if (const auto error = CourseError(offlineCsvPathCourseJson)) {
        ShowCourseError(*error);
        return;
    }
    const auto& elements = offlineCsvPathCourseJson->front().data;
    const auto app = std::find_if(elements.begin(), elements.end(), [](const auto& element) {
        return element.app_name == SystemUtility::KEY_APP_NAME;
    });
    const std::string today = TodayText();
    const auto& days = app->daily_training_list;
    const auto day =
        std::find_if(days.begin(), days.end(), [&](const auto& d) { return d.prescription_date == today; });
    std::vector<DailyTrainingDataJsonObject::Data> todaysItems;
    // A course without an entry for today is no error. The items stay empty, and the displayed
    // list is then made up of active games alone.
    if (day != days.end())
        for (const auto& item : day->daily_training_data)
            todaysItems.push_back({item.training_type, item.training_time, item.difficulty, item.isFinished});
    CombineOtherCourses(todaysItems);
}

// The order of the tests matters, as each one makes the next access valid: front() needs a list
// that is present and not empty, and app may be read only once it is known not to be the end. Only
// the first root is examined, the same one OnGetOfflineCourseWithID reads.
std::optional<std::string_view>
RecommendedTrainingListController::CourseError(const OfflineCourseList& course) const {
    if (!course) return kErrorNoCourse;
    if (course->empty()) return kError1001;
    const auto& elements = course->front().data;
    if (elements.empty()) return kError1002;
    const auto app = std::find_if(elements.begin(), elements.end(), [](const auto& element) {
        return element.app_name == SystemUtility::KEY_APP_NAME;
    });
    // A course without an element of this app is as unusable as one without days.
    if (app == elements.end() || app->daily_training_list.empty()) return kError1003;
    return std::nullopt;
}

void RecommendedTrainingListController::ShowCourseError(std::string_view message) {
    engine::Log::Error(std::string(message));
    // With no dialog assigned the error is only logged, and the guest course that its confirmation
    // would start is not offered.
    if (!tipConfigureError) return;
    // Every active controller hears the same course, and a home refreshed twice hears it twice; a second
    // copy of the dialog would cover the first. One is enough: its confirmation reaches every controller.
    if (tipConfigureError->IsShowing()) return;
    // Looked up when confirmed: the dialog asset outlives the controllers that were there when it opened.
    tipConfigureError->OnButtonConfirmClickedEvent.SetOwnedByApp([] {
        for (auto* controller : engine::SceneManager::FindObjectsOfType<RecommendedTrainingListController>())
            controller->StartRoutine(controller->RequestToGetAIOfflineCourseForGuest());
    });
    StartRoutine(tipConfigureError->ShowTip("", std::string(message), true));
}

// The count is a fixed text that does not follow the data. Code that needs the number of items has
// to take it from data.size(), as the log line in CombineOtherCourses does.
std::shared_ptr<CoachCourseListJsonObject::Root> RecommendedTrainingListController::NewCourseList() {
    auto list = std::make_shared<CoachCourseListJsonObject::Root>();
    list->count = "4";
    list->account = "";
    list->memberCode = "";
    return list;
}

void RecommendedTrainingListController::CombineOtherCourses(
    const std::vector<DailyTrainingDataJsonObject::Data>& dailyTrainingDataList) {
    if (!playerConfigure) {
        engine::Log::Error("推薦清單沒有玩家設定，無法建立清單");
        return;
    }
    auto aiList = NewCourseList();
    for (const auto& item : dailyTrainingDataList)
        aiList->data.push_back(std::make_shared<CourseItem>(
            CourseItem{item.trainingType, item.trainingTime, item.difficulty, item.isFinished, true}));
    playerConfigure->SetCoachCourseListFromAI(aiList);

    auto displayed = NewCourseList();
    // The list is read back from the configuration instead of being taken from aiList, so the
    // stored list decides what is displayed. Missing and finished items are left out of the
    // displayed list but remain in the stored one.
    if (const auto& stored = playerConfigure->CoachCourseListFromAI()) {
        for (const auto& item : stored->data) {
            if (!item || CourseItemState::IsFinished(*item)) continue;
            engine::Log::Info("item.difficulty: " + Text(item->difficulty) +
                              ", item.trainingTime: " + Text(item->trainingTime));
            displayed->data.push_back(item);
        }
    }
    FillUpWithActiveGames(*displayed);
    engine::Log::Info(engine::Format::Template("Recommended Course Count => {0}", displayed->data.size()));
    // Stored before the tiles are filled, because OnButtonGameClicked ignores taps while this list
    // is missing and takes the course item from it.
    playerConfigure->CoachCourseListFromLocalRecommended = displayed;
    DisplayRecommendedList(*displayed);
}

// Appends active games that no displayed item covers yet, in the order of the configured lists.
// With bm01 displayed and the lists {bm01, bm02} and {bm03}, the target is 3: the first pass adds
// bm02, the second bm03, and the loop ends. Only displayed items count as cover, so a game whose
// AI item is finished comes back here as an open item with isAI false.
void RecommendedTrainingListController::FillUpWithActiveGames(
    CoachCourseListJsonObject::Root& displayed) const {
    if (!recommendGameListConfigureGroup) return;
    const std::size_t target = ActiveGameCount();
    // An item covers a game when its training type contains the tag, so "bm01_a" covers "bm01".
    // The lookups for tiles and taps are stricter and want the exact tag.
    const auto covered = [&displayed](const std::string& tag) {
        return std::any_of(displayed.data.begin(), displayed.data.end(),
                           [&tag](const auto& item) { return item && Contains(item->trainingType, tag); });
    };
    while (displayed.data.size() < target) {
        const GameListElement* next = nullptr;
        for (auto* list : recommendGameListConfigureGroup->GameListConfigs()) {
            if (!list) continue;
            for (const auto* game : list->GetActivityList())
                if (!covered(game->Tag)) {
                    next = game;
                    break;
                }
            if (next) break;
        }
        // Every active game is covered although the target is not reached, for instance when two
        // lists hold the same game and ActiveGameCount counted it twice. Without this return the
        // loop would never end.
        if (!next) return;
        displayed.data.push_back(std::make_shared<CourseItem>(
            CourseItem{next->Tag, std::string(kGuestTrainingTime), std::string(kGuestDifficulty),
                       CourseItemState::kOpen, false}));
    }
}

// The caller must have checked the group for null. A game held by several lists is counted once
// for each, so the result is an upper limit for the filling and not the number of different games.
std::size_t RecommendedTrainingListController::ActiveGameCount() const {
    std::size_t count = 0;
    for (auto* list : recommendGameListConfigureGroup->GameListConfigs())
        if (list) count += list->GetActivityList().size();
    return count;
}

void RecommendedTrainingListController::DisplayRecommendedList(
    const CoachCourseListJsonObject::Root& courseList) {
    std::size_t index = 0;
    bool courseItemSkipped = false;
    for (const auto& item : courseList.data) {
        if (!item) continue;
        engine::Log::Info("course: " + Text(item->trainingType));
        // Finished items are tested again although CombineOtherCourses removed them: the records
        // are shared, so one may have been marked since the list was built. Once the tiles are
        // used up, further items are passed over before the scene check and cause no skip message.
        if (CourseItemState::IsFinished(*item) || index >= gameListContentPageChildren.size()) continue;
        const GameListElement* game = FindActiveGame(Text(item->trainingType));
        if (!game) continue;
        // Tested before a tile is taken, so a skipped game leaves no gap: if the second of three
        // items cannot be loaded, the third gets tile 1. Only a skipped AI item leads to the
        // message; a game added as filler is just logged.
        if (!AddressableManager::CanLoadScene(GuideSceneOf(game->Tag))) {
            engine::Log::Error("推薦清單略過無法載入的遊戲 " + game->Tag);
            courseItemSkipped = courseItemSkipped || item->isAI;
            continue;
        }
        GameListContentPageChild* tile = gameListContentPageChildren[index++];
        if (!tile) continue;
        tile->SetCover(game->GameCover);
        tile->SetName(game->DefaultName);
        // The handler keeps its own copy of the tag, so a later tap does not depend on the game
        // element the tile was filled from.
        tile->OnButtonGameActionClicked = [this, tag = game->Tag] { OnButtonGameClicked(tag); };
        tile->gameObject().SetActive(true);
    }
    HideTilesFrom(index);
    if (courseItemSkipped)
        PlatformUtility::DisplayToast(
            engine::Localization::GetOr("Coach", "KEY_GAME_SKIPPED_TOAST", CoachHandler::kGameSkippedToast));
}

std::string RecommendedTrainingListController::GuideSceneOf(std::string_view tag) {
    return std::string(tag) + std::string(kGuideSceneSuffix);
}

// Also clears tiles left from a longer list shown earlier. With five tiles and index 3, tiles 3
// and 4 are hidden; an index at or past the end hides nothing.
void RecommendedTrainingListController::HideTilesFrom(std::size_t index) {
    for (; index < gameListContentPageChildren.size(); ++index)
        if (GameListContentPageChild* tile = gameListContentPageChildren[index])
            tile->gameObject().SetActive(false);
}

GameListElement* RecommendedTrainingListController::FindActiveGame(std::string_view tag) const {
    if (!recommendGameListConfigureGroup || tag.empty()) return nullptr;
    for (auto* list : recommendGameListConfigureGroup->GameListConfigs()) {
        if (!list) continue;
        for (auto* game : list->GetActivityList())
            if (game->Tag == tag) return game;
    }
    return nullptr;
}

// Returns the shared record itself, not a copy, or null when no item matches exactly. An item
// without a training type never matches.
RecommendedTrainingListController::CourseItemPointer
RecommendedTrainingListController::FirstItemOf(const CoachCourseListJsonObject::Root& list,
                                               std::string_view trainingType) {
    const auto found = std::find_if(list.data.begin(), list.data.end(), [&](const auto& item) {
        return item && item->trainingType == trainingType;
    });
    return found == list.data.end() ? nullptr : *found;
}

void RecommendedTrainingListController::OnButtonGameClicked(const std::string& sceneName) {
    if (!playerConfigure || !playerConfigure->CoachCourseListFromLocalRecommended) return;
    if (IsLoadingGuide()) {
        engine::Log::Info("遊戲說明頁載入中，忽略這次點擊：" + sceneName);
        return;
    }
    // This also proves that the group is set, since FindActiveGame returns null without one; the
    // loop over its lists below relies on that.
    if (!FindActiveGame(sceneName)) {
        engine::Log::Error("推薦清單中沒有啟用的遊戲 " + sceneName + "，不開啟");
        return;
    }
    if (!AddressableManager::CanLoadScene(GuideSceneOf(sceneName))) {
        // Before coach mode ends: a tap that opens nothing must not end a running course either.
        engine::Log::Error("遊戲 " + sceneName + " 的說明頁無法載入，不開啟");
        if (tipConfigureGameUnavailable) tipConfigureGameUnavailable->ShowNotice(*this);
        return;
    }
    // The settings are copied to the matching game in every list, not just the one FindActiveGame
    // would return. If no item has exactly this tag, the game's settings stay as they are and the
    // guide still opens.
    if (const auto item = FirstItemOf(*playerConfigure->CoachCourseListFromLocalRecommended, sceneName)) {
        for (auto* list : recommendGameListConfigureGroup->GameListConfigs()) {
            if (!list) continue;
            const auto games = list->GetActivityList();
            const auto game =
                std::find_if(games.begin(), games.end(), [&](const auto* g) { return g->Tag == sceneName; });
            if (game != games.end()) CopyCourseSettings(**game, *item);
        }
    }
    // The handle is what IsLoadingGuide looks at. Starting the routine without keeping it would
    // let a second tap start another load.
    guideLoad_ = StartRoutine(LoadGameGuideScene(sceneName));
}

void RecommendedTrainingListController::CopyCourseSettings(const GameListElement& game,
                                                           const CourseItem& item) {
    auto* gameData = game.GameData;
    if (!gameData) {
        engine::Log::Error("遊戲 " + game.Tag + " 沒有設定資料，不複製課程設定");
        return;
    }
    // Time and difficulty fall back separately: "12" with a difficulty of "abc" gives a time level
    // of 12 and the game's default difficulty.
    const auto minutes = CourseNumber(item.trainingTime);
    const auto difficulty = CourseNumber(item.difficulty);
    if (!minutes || !difficulty)
        engine::Log::Error("課程項目 " + game.Tag + " 的時間或難度不是整數，改用遊戲的預設值");
    gameData->IsAIRecommended = item.isAI;
    gameData->timeLevel = minutes.value_or(gameData->defaulTime);
    gameData->difficultyLevel = difficulty.value_or(gameData->defaulDifficulty);
}

// The name is taken by value because the routine goes on after the tap handler that passed it has
// returned.
engine::Routine RecommendedTrainingListController::LoadGameGuideScene(std::string sceneName) {
    AddressableManager loader;
    if (auto* coach = CoachHandler::Instance()) {
        auto exit = coach->CoachExist();
        co_await exit;
    }
    // The guide is loaded beside the open scenes and awaited before the result scene is unloaded.
    // In the other order the routine could end with that scene and the guide would never load.
    auto load = loader.PUBLIC_LoadSceneAsync(GuideSceneOf(sceneName), engine::LoadSceneMode::Additive, false);
    co_await load;
    if (engine::SceneManager::IsLoaded(SceneNames::kTrainingResult)) {
        // This controller may live in that scene: the routine ends with it, and nothing follows.
        auto unload = loader.PUBLIC_UnloadSceneAsync(std::string(SceneNames::kTrainingResult));
        co_await unload;
    }
    loader.Dispose();
}

} // namespace Common::Utility
