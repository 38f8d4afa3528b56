#pragma once

#include "core/CoachCourseListJsonObject.h"
#include "core/CoachMode.h"
#include "core/SceneNames.h"
#include "core/SceneReference.h"
#include "screens/training/ICoachCourseRunner.h"

#include "engine/core/ComponentT.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

#include <memory>
#include <string>
#include <vector>

class GameListConfigureGroupScriptableObject;

namespace Common {

class CoachCourseCountdownHandler;
class CoachCourseListHandler;
class NetworkSourceRequesterScriptableObject;

// The coach course runner of the scene "Coach": shows the day's course, counts down, plays each open AI
// item's game without its guide and, when the course is done, hands off to the companion apps.
// Coach mode is on exactly while Instance() is set: from the runner becoming active to its becoming
// inactive, which every unload of "Coach" brings about.
//
// Callers may run InitializeAndStart and CompletedCurrentCourse on their own components: the work
// itself runs on the runner, so it ends with "Coach" and never touches a runner that has gone.
class CoachHandler : public engine::ComponentT<CoachHandler>, public ICoachCourseRunner, public CoachMode {
public:
    using CourseList = std::shared_ptr<CoachCourseListJsonObject::Root>;
    using CourseItem = std::shared_ptr<CoachCourseListJsonObject::Data>;

    static constexpr const char* kSceneName = SceneNames::kCoach;
    static constexpr const char* kNoLauncherToast = "沒有安裝 Movarix 桌布";
    static constexpr const char* kGameSkippedToast = "有一個遊戲目前無法開啟，已跳到下一個。";

    [[nodiscard]] static CoachHandler* Instance() {
        return dynamic_cast<CoachHandler*>(CoachMode::Current());
    }

    // Design time.
    bool IsDebugMode = false;
    NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    GameListConfigureGroupScriptableObject* gameListConfigureGroup = nullptr;
    SceneReference sceneReferenceCoachCoursesList{"Scenes/Coach/CoachCourseList.scene"};
    SceneReference sceneReferenceCoachCoursesCountdow{"Scenes/Coach/CoachCourseCountdown.scene"};

    void OnEnable() override;
    void OnDisable() override;

    // Plays trainingCourseList (the record itself: marks on its items show here). Shows the list unless
    // every item is done and looping is off; then the course finishes at once.
    engine::Routine InitializeAndStart(CourseList trainingCourseList, bool isLoop);
    // The result screen's continue: the played item is done; the countdown to the next one opens.
    void StartNextCourseWithCoroutine() override;
    // The result screen's again: the game of trainingType once more, at the course's time and difficulty.
    void AgainCurrentCourseWithCoroutine(const std::string& trainingType) override;
    // The played item is done and reported to the backend; the next item's game starts directly.
    engine::Routine CompletedCurrentCourse() override;

    // These run on the runner.
    engine::Routine StartNextCourse();
    engine::Routine NotifyCourseCompleted();
    engine::Routine OnCourseVeskFinished();
    engine::Routine ShowCountdownScene();
    engine::Routine AgainCurrentCourse(std::string trainingType);
    engine::Routine OpenCoachExtraApplication();

    // Unloads the runner's scene; coach mode has ended when it ends.
    engine::Routine CoachExist() override;
    // Starts CoachExist on the runner and returns at once, before the scene has gone.
    void CoachExistWithCoroutine();

    [[nodiscard]] int currentActiveIndex() const { return currentActiveIndex_; }
    [[nodiscard]] const std::string& currentSceneName() const { return currentSceneName_; }
    [[nodiscard]] const CourseList& m_TrainingCourseList() const { return trainingCourseList_; }
    [[nodiscard]] bool m_IsLoop() const { return isLoop_; }

    // The first open AI item that names a game and is not among skipped, or null.
    [[nodiscard]] static CourseItem FindNextOpenAIItem(const CoachCourseListJsonObject::Root& course,
                                                       int& index,
                                                       const std::vector<CourseItem>& skipped = {});
    // Items of this course whose game could not be loaded; the course went on without them.
    [[nodiscard]] const std::vector<CourseItem>& skippedCourses() const { return skipped_; }

private:
    static engine::Routine WaitWhileRunning(engine::RoutineHandle run);

    engine::Routine RunInitializeAndStart(CourseList trainingCourseList, bool isLoop);
    engine::Routine RunCompletedCurrentCourse();
    engine::Routine OnCoachCourseCountdownButtonActivityClicked();
    void OnCoachCourseListActived(CoachCourseListHandler& handler);
    void OnCoachCourseListButtonActivityClicked();
    void OnCoachCourseCountdownActived(CoachCourseCountdownHandler& handler);
    // Copies the item's time and difficulty (and, for a course start, its AI flag) into the settings
    // asset of its game in each game list.
    void ApplyCourseToGameData(const CoachCourseListJsonObject::Data& item, bool isCourseStart) const;
    void MarkPlayedCourseFinished();
    // An item is left to play (or the course loops).
    [[nodiscard]] bool HasNextCourse() const;
    // The course is over at a result screen: the screen closes and the course finishes.
    engine::Routine FinishFromResult();
    // The next item to play, skipping (with a message) those whose game cannot be loaded; null at the end.
    CourseItem NextPlayableItem();
    void SkipUnloadable(const CourseItem& item);

    bool isLoop_ = false;
    int currentActiveIndex_ = 0;
    CourseList trainingCourseList_;
    std::string currentSceneName_;
    // The item whose game was started last; done once the result screen goes on.
    CourseItem playingCourse_;
    std::vector<CourseItem> skipped_;
};

} // namespace Common
