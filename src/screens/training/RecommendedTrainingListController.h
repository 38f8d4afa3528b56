#pragma once

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "core/CoachCourseListJsonObject.h"
#include "core/DailyTrainingDataJsonObject.h"
#include "core/PlayerConfigureScriptableObject.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameListConfigureGroupScriptableObject;
class TipConfigureScriptableObject;
struct GameListElement;

namespace Common {
class GameListContentPageChild;
}

namespace Common::Utility {

// Today's recommended games as a row of tiles. It builds the day's AI course and the displayed list
// (the open AI items, then every other active game) in the shared player configuration, fills the
// tiles from the displayed list and opens a game's guide when its tile is tapped. Both lists hold
// the same item records, so a mark made through one shows in the other.
class RecommendedTrainingListController : public engine::ComponentT<RecommendedTrainingListController> {
public:
    using OfflineCourseList = NetworkSourceRequesterScriptableObject::OfflineCourseList;

    static constexpr std::string_view kErrorNoCourse =
        "本地無離線課程資源，請開啟網路進行課程下載，或請洽客服人員";
    static constexpr std::string_view kError1001 = "錯誤 1001，離線課程資源下載失敗，請洽客服人員";
    static constexpr std::string_view kError1002 = "錯誤 1002，離線課程資源下載失敗，請洽客服人員";
    static constexpr std::string_view kError1003 = "錯誤 1003，離線課程資源下載失敗，請洽客服人員";
    static constexpr std::string_view kGuideSceneSuffix = "_guide";

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    TipConfigureScriptableObject* tipConfigureError = nullptr;
    // Says that a game cannot be opened (its guide is not there).
    TipConfigureScriptableObject* tipConfigureGameUnavailable = nullptr;
    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    GameListConfigureGroupScriptableObject* recommendGameListConfigureGroup = nullptr;
    std::vector<engine::Ref<GameListContentPageChild>> gameListContentPageChildren;

    void OnEnable() override;

    // Fetches (account) or builds (guest) today's course and fills the tiles.
    engine::Routine RefreshTrainingList();
    // Starts RefreshTrainingList on this controller and returns at once.
    void RefreshTrainingListCoroutine();
    void OnGetOfflineCourseWithID(const OfflineCourseList& offlineCsvPathCourseJson);
    // The built-in course of a guest: bm01 and bm02 today, one minute each at difficulty 1.
    engine::Routine RequestToGetAIOfflineCourseForGuest();
    void CombineOtherCourses(const std::vector<DailyTrainingDataJsonObject::Data>& dailyTrainingDataList);
    // Fills the tiles in list order; tiles left over are hidden. An item whose guide cannot be loaded
    // takes no tile (a course item's skip is told in a short message).
    void DisplayRecommendedList(const CoachCourseListJsonObject::Root& courseList);
    // A tap on the tile of a game: copies its course item into the game's settings and opens its guide.
    // Ignored for a tag that is no active game's, and while a guide this controller opens is loading.
    void OnButtonGameClicked(const std::string& sceneName);
    engine::Routine LoadGameGuideScene(std::string sceneName);

    [[nodiscard]] bool IsLoadingGuide() const { return guideLoad_.isRunning(); }

    // The active game of the group with this tag: the first list holding one, its first such game.
    [[nodiscard]] GameListElement* FindActiveGame(std::string_view tag) const;

private:
    using CourseItem = CoachCourseListJsonObject::Data;
    using CourseItemPointer = std::shared_ptr<CourseItem>;

    static std::shared_ptr<CoachCourseListJsonObject::Root> NewCourseList();
    [[nodiscard]] std::optional<std::string_view> CourseError(const OfflineCourseList& course) const;
    void ShowCourseError(std::string_view message);
    void FillUpWithActiveGames(CoachCourseListJsonObject::Root& displayed) const;
    [[nodiscard]] std::size_t ActiveGameCount() const;
    [[nodiscard]] static CourseItemPointer FirstItemOf(const CoachCourseListJsonObject::Root& list,
                                                       std::string_view trainingType);
    [[nodiscard]] static std::string GuideSceneOf(std::string_view tag);
    static void CopyCourseSettings(const GameListElement& game, const CourseItem& item);
    void HideTilesFrom(std::size_t index);

    engine::RoutineHandle guideLoad_;
};

} // namespace Common::Utility
