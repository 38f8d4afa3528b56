#pragma once

#include "screens/shell/home/IMainMenuDrawer.h"

#include "core/CoachCourseListJsonObject.h"
#include "core/CompleteDateJsonObject.h"
#include "core/Player.h"

#include "engine/core/ComponentT.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/DataTable.h"
#include "engine/data/LocalDateTime.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/NotCopied.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PlayerConfigureScriptableObject;
class SmartString;
class TipConfigureScriptableObject;

namespace engine {
class LocalizeStringEvent;
namespace ui {
class Text;
}
} // namespace engine

namespace KORVANTIS_UIPackage {
class CircleFillHandler;
}

namespace Common {
class NetworkSourceRequesterScriptableObject;
namespace Utility {
class RecommendedTrainingListController;
}
} // namespace Common

namespace MainApplication::MainMenu::V2 {

class WeeklyCompletedPanelChild;

// The home screen "MainMenu": the current player's name and greeting, the weekly-days and daily-minutes
// goals with their rings, the course level, the seven-day strip and the recommended list. Everything it
// shows is recomputed from the shared configuration and the player's files when an event arrives.
class MainMenuHandler : public engine::ComponentT<MainMenuHandler> {
public:
    using CourseList = std::shared_ptr<CoachCourseListJsonObject::Root>;

    static constexpr const char* kGreetingTable = "Common";
    static constexpr std::string_view kGoodMorning = "KEY_AI_COMMENT_GOODMORNING";
    static constexpr std::string_view kGoodAfternoon = "KEY_AI_COMMENT_GOODAFTERNOON";
    static constexpr std::string_view kGoodNight = "KEY_AI_COMMENT_GOODNIGHT";
    static constexpr std::size_t kStripLength = 7;

    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::NetworkSourceRequesterScriptableObject* networkSourceRequester = nullptr;
    TipConfigureScriptableObject* tipConfigureIsSyncAccount = nullptr;
    engine::Ref<engine::ui::Text> textUserInformation;
    engine::Ref<engine::ui::Text> textVersionDetail;
    engine::Ref<engine::ui::Text> textWeeklyDays;
    engine::Ref<KORVANTIS_UIPackage::CircleFillHandler> circleFillWeeklyDays;
    engine::Ref<engine::ui::Text> textDailyTimes;
    // The units beside the two goals take the number, so a language can say "1 day" and "2 days".
    engine::Ref<engine::LocalizeStringEvent> localizeWeeklyDaysUnit;
    engine::Ref<engine::LocalizeStringEvent> localizeDailyMinutesUnit;
    engine::Ref<engine::ui::Text> textTrainingLevel;
    engine::Ref<KORVANTIS_UIPackage::CircleFillHandler> circleFillDailyMinutes;
    engine::Ref<engine::LocalizeStringEvent> localizeStringAIComment;
    std::vector<engine::Ref<WeeklyCompletedPanelChild>> weeklyCompletedPanelChildren;
    engine::Ref<Common::Utility::RecommendedTrainingListController> RTLC;
    engine::DesignEvent<> OnPlayerSignInSucceeded;
    engine::DesignEvent<> OnPlayerSignInFailed;
    // Set when the drawer scene has loaded; it lives in another scene, so it reads null once that goes.
    engine::Ref<IMainMenuDrawer> mainMenuDrawer;

    void OnEnable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Event listeners.
    void OnPlayersUpdated();
    void OnCurrentPlayerUpdate(const Player& player);
    void OnPlayerSignInUpdated(bool isLogin, const std::string& error);
    void OnWeeklyGoalDaysUpdated();
    void OnWeeklyRemainingDaysUpdated();
    void OnDailyGoalMinutesUpdated();
    void OnDailyRemainingMinutesUpdated();
    void OnCoachCourseListFromAIUpdated(const CourseList& courseList);

    // Buttons.
    void OnButtonMyClassClicked();
    void OnButtonDrawerClicked();
    void CallbackActiveMainMenuDrawer(IMainMenuDrawer& drawer);

    engine::Routine StartAtFirstFrame();
    engine::Routine DisplayUserList();
    engine::Routine CallingCoachToTrainingPlayerWith(CourseList courseList);
    engine::Routine RefreshCoachExtraApplication();
    engine::Routine RefreshAccountByMovarix();
    engine::Routine BackToForeground();
    // The targets of the two sign-in events: the welcome screen closes after a sign-in that brought
    // players and comes back after one that did not. Both wait for the home's own start-up, which
    // loads the welcome screen.
    engine::Routine CloseWelcomeScreen();
    engine::Routine OpenWelcomeScreen();

    void RefreshPlayerInformation(const Player& player);
    void CheckToResetReaminingMinutes();
    void CheckToResetReaminingWeeklyDays();
    void OnRefreshWeeklyComplated();
    void OnRefreshAIComment();
    [[nodiscard]] int DisplayComplexScore() const;

    [[nodiscard]] bool IsStartingCoach() const { return coachStart_->isRunning(); }

    // The pure rules behind the screen.
    // The greeting for a time of day. The windows meet, so every moment has a greeting: up to 08:00:01
    // morning, up to 16:00:01 afternoon, after that night.
    [[nodiscard]] static std::string_view GreetingKeyAt(int hour, int minute, int second);
    [[nodiscard]] static int CourseLevel(const CourseList& courseList);
    // (goal - remaining) / goal x 100, kept within 0 to 100; 0 for a goal that is not positive.
    [[nodiscard]] static float RingFillValue(int goal, int remaining);
    // The mean of the radar row's reaction, attention, memory and logic values above 0, cut to a whole
    // number; 0 without a usable table.
    [[nodiscard]] static int ComplexScoreOf(const std::optional<engine::DataTable>& abilityTable);
    // Today and three days either side, oldest first.
    [[nodiscard]] static std::array<engine::LocalDateTime, kStripLength>
    StripDates(const engine::LocalDateTime& now);
    // "S", "M", "T", "W", "T", "F", "S" for Sunday to Saturday.
    [[nodiscard]] static std::string DayOfWeekLetter(const engine::LocalDateTime& date);
    // Every day of the month, none completed.
    [[nodiscard]] static CompleteDateJsonObject::Root NewMonth(int year, int month);
    // Whole days from the stored stamp to now; none when the stamp is empty or unreadable.
    [[nodiscard]] static std::optional<long long> DaysSinceStamp(const std::string& stamp,
                                                                 const engine::LocalDateTime& now);

private:
    // The month file of date's month; a missing, empty or damaged file of the current month is
    // replaced by a fresh month, other months are only read.
    std::optional<CompleteDateJsonObject::Root> MonthOf(const engine::LocalDateTime& date,
                                                        bool createWhenMissing) const;
    void RefreshWeeklyRing();
    void RefreshDailyRing();
    void SetGreetingArguments();
    engine::Routine OfferCompanionAccount();

    engine::ui::NotCopied<engine::RoutineHandle> userList_;
    engine::ui::NotCopied<bool> userListAgain_;
    engine::ui::NotCopied<engine::RoutineHandle> coachStart_;
    engine::ui::NotCopied<bool> startedUp_;
    // The greeting asks for the complex score on every goal change, while the report changes only when
    // a session is saved: the score is read again only when the report file did change.
    struct ReportReading {
        std::filesystem::path file;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        int complexScore = 0;
        friend bool operator==(const ReportReading& a, const ReportReading& b) {
            return a.file == b.file && a.size == b.size && a.written == b.written;
        }
    };
    mutable engine::ui::NotCopied<std::optional<ReportReading>> reportReading_;
};

} // namespace MainApplication::MainMenu::V2
