/*
 * Keeps the home screen in step with the player configuration: events land in listeners that
 * redraw the texts, rings, greeting and seven-day strip from what is stored at that moment. A
 * change of player also runs the daily and weekly resets, which write back to the configuration
 * before the goals are drawn again. The screens around the home are additive scenes, loaded and
 * unloaded in routines; two routine handles and two flags keep these from overlapping or running
 * too early. The static rules at the end do the calculations and touch no screen state.
 */
#include "screens/shell/home/MainMenuHandler.h"

#include "framework/widgets/CircleFillHandler.h"
#include "screens/shell/home/WeeklyCompletedPanelChild.h"
#include "services/platform/PlatformUtility.h"

#include "core/FileStorageManager.h"
#include "core/PlayerConfigureScriptableObject.h"
#include "core/SceneNames.h"
#include "core/SessionRecordSaver.h"
#include "core/SmartString.h"
#include "core/StringExtension.h"
#include "core/SystemUtility.h"
#include "core/TrainingResultFigures.h"
#include "screens/training/CoachHandler.h"
#include "screens/training/RecommendedTrainingListController.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/QuelmarTableJsonObject.h"
#include "services/scenes/AddressableManager.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/ExceptionText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Format.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/LocalizeStringEvent.h"
#include "engine/routine/Awaitables.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace MainApplication::MainMenu::V2 {
namespace {

using Figures = Games::Common::TrainingResultFigures;

// Month files are filled and looked up with this one pattern. The strip compares dates as text, so
// with two different patterns no day would match.
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr long long kWeeklyResetDays = 7;

engine::LocalDateTime LocalNow() {
    return engine::LocalDateTime::FromTimePoint(engine::Time::Now());
}

std::string Whole(int value) {
    return engine::Format::Template("{0}", value);
}

} // namespace

// ---- lifecycle ---------------------------------------------------------------------------------

void MainMenuHandler::OnEnable() {
    if (!playerConfigure) return;
    auto& c = *playerConfigure;
    c.OnPlayersUpdated.Subscribe(*this, [this] { OnPlayersUpdated(); });
    c.OnCurrentPlayerUpdate.Subscribe(*this, [this](const Player& player) { OnCurrentPlayerUpdate(player); });
    c.OnPlayerSignInUpdated.Subscribe(
        *this, [this](bool isLogin, const std::string& error) { OnPlayerSignInUpdated(isLogin, error); });
    c.OnWeeklyGoalDaysUpdated.Subscribe(*this, [this] { OnWeeklyGoalDaysUpdated(); });
    c.OnWeeklyRemainingDaysUpdated.Subscribe(*this, [this] { OnWeeklyRemainingDaysUpdated(); });
    c.OnDailyGoalMinutesUpdated.Subscribe(*this, [this] { OnDailyGoalMinutesUpdated(); });
    c.OnDailyRemainingMinutesUpdated.Subscribe(*this, [this] { OnDailyRemainingMinutesUpdated(); });
    c.OnCoachCourseListFromAIUpdated.Subscribe(
        *this, [this](const CourseList& list) { OnCoachCourseListFromAIUpdated(list); });
}

void MainMenuHandler::Start() {
    StartRoutine(StartAtFirstFrame());
}

void MainMenuHandler::OnApplicationPause(bool paused) {
    if (!paused) StartRoutine(BackToForeground());
}

engine::Routine MainMenuHandler::StartAtFirstFrame() {
    // Start-up runs in a fixed order: the current player is drawn first, then the drawer and the
    // welcome scene load one after the other, and the flag that releases the two welcome routines
    // is set last.
    co_await engine::EndOfFrame{};
    if (textVersionDetail) textVersionDetail->SetText(PELLORA_VERSION);
    // A home opened again for the player already current (back from a game, the same guest chosen
    // again) gets no player event, so it draws that player now.
    if (playerConfigure && playerConfigure->CurrentPlayer()) {
        // A copy, since the refresh writes goals to the configuration while it is still using this
        // player.
        const Player current = *playerConfigure->CurrentPlayer();
        OnCurrentPlayerUpdate(current);
    }
    Common::AddressableManager loader;
    auto drawer = Common::AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<IMainMenuDrawer>(
        SceneNames::kMainMenuDrawer, engine::LoadSceneMode::Additive,
        [this](IMainMenuDrawer& found) { CallbackActiveMainMenuDrawer(found); }, false);
    co_await drawer;
    auto welcome = Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kWelcome,
                                                                     engine::LoadSceneMode::Additive, false);
    co_await welcome;
    loader.Dispose();
    startedUp_ = true;
}

engine::Routine MainMenuHandler::CloseWelcomeScreen() {
    // A sign-in can finish while start-up is still loading. Without the wait this would find no
    // welcome scene and return, and start-up would then load one that this routine no longer
    // closes.
    co_await engine::Until{[this] { return *startedUp_; }};
    if (!engine::SceneManager::IsLoaded(SceneNames::kWelcome)) co_return;
    co_await Common::AddressableManager::PUBLIC_UnloadSceneAsync(SceneNames::kWelcome);
}

engine::Routine MainMenuHandler::OpenWelcomeScreen() {
    co_await engine::Until{[this] { return *startedUp_; }};
    if (engine::SceneManager::IsLoaded(SceneNames::kWelcome)) co_return;
    co_await Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kWelcome,
                                                               engine::LoadSceneMode::Additive, false);
}

// ---- events ------------------------------------------------------------------------------------

void MainMenuHandler::OnPlayersUpdated() {
    // An edit of the current player shows at once.
    if (playerConfigure && playerConfigure->RenewCurrentPlayerFromPlayers())
        RefreshPlayerInformation(*playerConfigure->CurrentPlayer());
    // One list screen at a time: a list that arrives while the screen is being reopened reopens it once more.
    if (userList_->isRunning()) {
        // Several arrivals during one pass set the same flag, so they cost one further pass, not
        // one each.
        userListAgain_ = true;
        return;
    }
    userList_ = StartRoutine(DisplayUserList());
}

void MainMenuHandler::OnCurrentPlayerUpdate(const Player& player) {
    RefreshPlayerInformation(player);
    // Both checks finish with a goal redraw when a date stamp exists, so they bring the goal
    // texts, rings and greeting to the new player as well as doing the resets.
    CheckToResetReaminingMinutes();
    CheckToResetReaminingWeeklyDays();
    OnRefreshWeeklyComplated();
    if (RTLC) RTLC->RefreshTrainingListCoroutine();
}

void MainMenuHandler::OnPlayerSignInUpdated(bool isLogin, const std::string&) {
    engine::Log::Info("OnGetPlayerWithAccount completed!");
    if (isLogin)
        OnPlayerSignInSucceeded.Invoke();
    else
        OnPlayerSignInFailed.Invoke();
}

void MainMenuHandler::OnWeeklyGoalDaysUpdated() {
    if (!playerConfigure) return;
    // The text, the unit, the ring and the greeting all depend on the goal, while a change of the
    // remaining days touches the ring alone.
    if (textWeeklyDays) textWeeklyDays->SetText(Whole(playerConfigure->WeeklyGoalDays()));
    if (localizeWeeklyDaysUnit)
        localizeWeeklyDaysUnit->SetSmartValue(Whole(playerConfigure->WeeklyGoalDays()));
    RefreshWeeklyRing();
    OnRefreshAIComment();
}

void MainMenuHandler::OnWeeklyRemainingDaysUpdated() {
    RefreshWeeklyRing();
}

void MainMenuHandler::OnDailyGoalMinutesUpdated() {
    if (!playerConfigure) return;
    if (textDailyTimes) textDailyTimes->SetText(Whole(playerConfigure->DailyGoalMinutes()));
    if (localizeDailyMinutesUnit)
        localizeDailyMinutesUnit->SetSmartValue(Whole(playerConfigure->DailyGoalMinutes()));
    RefreshDailyRing();
    OnRefreshAIComment();
}

void MainMenuHandler::OnDailyRemainingMinutesUpdated() {
    RefreshDailyRing();
}

void MainMenuHandler::OnCoachCourseListFromAIUpdated(const CourseList& courseList) {
    if (textTrainingLevel)
        textTrainingLevel->SetText(engine::Format::Template("Level {0}", CourseLevel(courseList)));
}

void MainMenuHandler::RefreshWeeklyRing() {
    if (playerConfigure && circleFillWeeklyDays)
        circleFillWeeklyDays->fillValue =
            RingFillValue(playerConfigure->WeeklyGoalDays(), playerConfigure->WeellyRemainingDays());
}

void MainMenuHandler::RefreshDailyRing() {
    if (playerConfigure && circleFillDailyMinutes)
        circleFillDailyMinutes->fillValue =
            RingFillValue(playerConfigure->DailyGoalMinutes(), playerConfigure->DailyRemainingMinutes());
}

// ---- buttons -----------------------------------------------------------------------------------

void MainMenuHandler::OnButtonMyClassClicked() {
    // The routine handle covers the time before the coach scene is loaded and the scene check
    // covers the time after, so repeated taps start one coach.
    if (coachStart_->isRunning() || engine::SceneManager::IsLoaded(SceneNames::kCoach)) {
        engine::Log::Info("教練課程已在開啟中");
        return;
    }
    try {
        // A missing configuration and a missing course both end as null, and the throw sends them
        // to the same log line below; the home stays as it is.
        const CourseList course = playerConfigure ? playerConfigure->CoachCourseListFromAI() : nullptr;
        if (!course) throw std::runtime_error("今天沒有教練課程");
        coachStart_ = StartRoutine(CallingCoachToTrainingPlayerWith(course));
    } catch (const std::exception& error) {
        engine::Log::Error(engine::ExceptionText::Of(error));
    }
}

void MainMenuHandler::OnButtonDrawerClicked() {
    if (mainMenuDrawer) mainMenuDrawer->Open();
}

void MainMenuHandler::CallbackActiveMainMenuDrawer(IMainMenuDrawer& drawer) {
    mainMenuDrawer = &drawer;
}

// ---- routines ----------------------------------------------------------------------------------

engine::Routine MainMenuHandler::DisplayUserList() {
    do {
        // Cleared before the first await, so an arrival during the unload or load sets it again
        // and the loop makes another pass. Clearing it at the end would lose that arrival.
        userListAgain_ = false;
        Common::AddressableManager loader;
        // The old list goes first, because additive loading would otherwise put a second list
        // beside it.
        if (engine::SceneManager::IsLoaded(SceneNames::kUserList)) {
            auto unload = Common::AddressableManager::PUBLIC_UnloadSceneAsync(SceneNames::kUserList);
            co_await unload;
        }
        auto load = Common::AddressableManager::PUBLIC_LoadSceneAsync(SceneNames::kUserList,
                                                                      engine::LoadSceneMode::Additive, false);
        co_await load;
        loader.Dispose();
    } while (*userListAgain_);
}

// The list is taken by value, so the routine's frame holds a share of it across the awaits even if
// the configuration moves on to another list.
engine::Routine MainMenuHandler::CallingCoachToTrainingPlayerWith(CourseList courseList) {
    co_await engine::NextFrame{};
    Common::AddressableManager loader;
    auto load = Common::AddressableManager::PUBLIC_LoadSceneWithNameAlsoFind<Common::CoachHandler>(
        SceneNames::kCoach, engine::LoadSceneMode::Additive,
        [this, courseList](Common::CoachHandler& coach) {
            StartRoutine(coach.InitializeAndStart(courseList, false));
        },
        false);
    co_await load;
    loader.Dispose();
}

engine::Routine MainMenuHandler::BackToForeground() {
    auto coach = RefreshCoachExtraApplication();
    co_await coach;
    auto account = RefreshAccountByMovarix();
    co_await account;
}

engine::Routine MainMenuHandler::RefreshCoachExtraApplication() {
    co_await engine::NextFrame{};
    engine::Log::Info("RefreshCoachExtraApplication");
    // Nothing happens unless the extra scene is open. It is unloaded first, then the class starts
    // through the button's own path, with the same guards and error handling.
    if (!engine::SceneManager::IsLoaded(SceneNames::kCoachExtraApplication)) co_return;
    auto unload = Common::AddressableManager::PUBLIC_UnloadSceneAsync(SceneNames::kCoachExtraApplication);
    co_await unload;
    OnButtonMyClassClicked();
}

engine::Routine MainMenuHandler::RefreshAccountByMovarix() {
    co_await engine::NextFrame{};
    engine::Log::Info("RefreshAccountByMovarix");
    // The gates from here on end the check without a message: the welcome screen is open, the
    // other app is not installed, its file is missing, empty or unreadable, the file has no open
    // course or no account, or its account is the one already stored. With no stored account the
    // offer is still made.
    if (engine::SceneManager::IsLoaded(SceneNames::kWelcome) || !PlatformUtility::IsMovarixInstalled())
        co_return;
    std::string content;
    if (!PlatformUtility::IsMovarixCSVFileExist(content) || content.empty()) co_return;
    const auto table = engine::json::Parse<QuelmarTableJsonObject>(content);
    if (!table) co_return;
    if (table->OpenCourse == 0 || table->account.value_or("").empty()) co_return;
    const auto stored = playerConfigure ? playerConfigure->GetAccountInfo() : std::nullopt;
    if (stored && stored->account == table->account) co_return;
    auto offer = OfferCompanionAccount();
    co_await offer;
}

engine::Routine MainMenuHandler::OfferCompanionAccount() {
    if (!tipConfigureIsSyncAccount || !networkSourceRequester) co_return;
    auto* requester = networkSourceRequester;
    tipConfigureIsSyncAccount->OnButtonConfirmClickedEvent.Set(
        *this, [this, requester] { StartRoutine(requester->SignOut(false)); });
    // This handler captures nothing of the home, so it does not depend on the home still existing
    // when the tip is closed.
    tipConfigureIsSyncAccount->OnButtonCloseClickedEvent.SetOwnedByApp(
        [] { PlatformUtility::ResetOpenCourseStatusOfMovarixFile(); });
    auto show = tipConfigureIsSyncAccount->ShowTip("", "", false);
    co_await show;
}

// ---- what the screen shows ---------------------------------------------------------------------

void MainMenuHandler::RefreshPlayerInformation(const Player& player) {
    if (textUserInformation)
        textUserInformation->SetText(PlayerConfigureScriptableObject::DisplayText(player.name, "name"));
    // Comes after the name is set, since the greeting reads the name back from that text.
    OnRefreshAIComment();
}

void MainMenuHandler::CheckToResetReaminingMinutes() {
    if (!playerConfigure) return;
    const auto stamp = playerConfigure->DailyTrainingDate();
    // No stamp leaves nothing to count from, so the default goal is set and the reset is skipped.
    if (stamp.empty()) {
        playerConfigure->SetDailyGoalMinutes(SystemUtility::DEFAULT_DAILY_GOAL_MINUTES);
        return;
    }
    const auto days = DaysSinceStamp(stamp, LocalNow());
    // A reset makes the remaining minutes equal to the goal, which empties the ring: goal 30 with
    // 30 remaining gives 0. It falls due once 24 hours have passed since the stamp; an unreadable
    // stamp resets nothing.
    if (days && *days >= 1) playerConfigure->SetDailyRemainingMinutes(playerConfigure->DailyGoalMinutes());
    // Also after a reset: its event redraws the ring only, and the text would keep the last player's goal.
    OnDailyGoalMinutesUpdated();
}

void MainMenuHandler::CheckToResetReaminingWeeklyDays() {
    if (!playerConfigure) return;
    const auto stamp = playerConfigure->WeeklyTrainingDate();
    if (stamp.empty()) {
        playerConfigure->SetWeeklyGoalDays(SystemUtility::DEFAULT_WEEKLY_TRAINING_DAYS);
        return;
    }
    const auto days = DaysSinceStamp(stamp, LocalNow());
    // Due after seven full days: 604,799 seconds count as 6 days and reset nothing, 604,800 count
    // as 7.
    if (days && *days >= kWeeklyResetDays)
        playerConfigure->SetWeellyRemainingDays(playerConfigure->WeeklyGoalDays());
    OnWeeklyGoalDaysUpdated();
}

void MainMenuHandler::OnRefreshWeeklyComplated() {
    const auto now = LocalNow();
    const auto dates = StripDates(now);
    // Read before the size check, so the current month's file is created even when the strip does
    // not have its seven cells.
    const auto current = MonthOf(now, true);
    if (weeklyCompletedPanelChildren.size() != kStripLength) return;
    // A neighbouring month's days are read from that month's own file, never created here.
    std::optional<CompleteDateJsonObject::Root> other;
    for (std::size_t i = 0; i < kStripLength; ++i) {
        const auto& date = dates[i];
        const bool sameMonth = date.year == now.year && date.month == now.month;
        // Today sits in the middle of seven days, so the strip reaches into one other month at the
        // most and one slot is enough: on 2 May it starts on 29 April. When that month has no
        // file, the read is tried again for each of its days.
        if (!sameMonth && !other) other = MonthOf(date, false);
        const auto& month = sameMonth ? current : other;
        const std::string text = engine::DateFormat::Format(date, kDatePattern);
        // A day absent from its month stays unmarked; if a date occurs twice, the later entry
        // decides.
        bool completed = false;
        if (month)
            for (const auto& element : month->Elements)
                if (element.CompleteDate == text) completed = element.Status;
        WeeklyCompletedPanelChild* cell = weeklyCompletedPanelChildren[i];
        if (!cell) continue;
        cell->SetTextDayOfWeek(DayOfWeekLetter(date));
        cell->SetMonth(date.month);
        cell->SetDay(date.day);
        cell->SetMark(completed);
        cell->SetToday(sameMonth && date.day == now.day);
    }
}

std::optional<CompleteDateJsonObject::Root> MainMenuHandler::MonthOf(const engine::LocalDateTime& date,
                                                                     bool createWhenMissing) const {
    if (!playerConfigure) return std::nullopt;
    const FileStorageManager storage;
    const std::string folder = SystemUtility::COMPLETED_DATE_JSONFilePath();
    const std::string name = SessionRecordSaver::MonthFileName(date.year, date.month);
    const std::string text = storage.ReadJSONFileContentWithName(*playerConfigure, folder, name);
    if (StringExtension::IsValidJson(text)) {
        // Valid JSON can still fail to fit the month's shape; that is logged and then handled like
        // a missing file.
        if (auto parsed = engine::json::Parse<CompleteDateJsonObject::Root>(text)) return parsed;
        engine::Log::Error("月份完成檔案無法解析：" + name);
    }
    if (!createWhenMissing) return std::nullopt;
    auto month = NewMonth(date.year, date.month);
    storage.WriteObjectAsJSONFileWithPlayerConfigure(*playerConfigure, folder, name,
                                                     engine::json::ToJsonText(month));
    return month;
}

void MainMenuHandler::OnRefreshAIComment() {
    if (!localizeStringAIComment) return;
    const auto now = LocalNow();
    localizeStringAIComment->SetTableAndEntry(kGreetingTable,
                                              std::string(GreetingKeyAt(now.hour, now.minute, now.second)));
    SetGreetingArguments();
}

void MainMenuHandler::SetGreetingArguments() {
    auto* smart = localizeStringAIComment->GetComponent<SmartString>();
    if (!smart || !playerConfigure) return;
    smart->localizeStringEvent = localizeStringAIComment;
    // The four slots carry, in order, the name as shown on screen, the weekly goal, the daily goal
    // and the brain age worked out from the report's score.
    smart->SetSmartValueAndRefresh(textUserInformation ? textUserInformation->text() : "");
    smart->SetSmartValue1AndRefresh(Whole(playerConfigure->WeeklyGoalDays()));
    smart->SetSmartValue2AndRefresh(Whole(playerConfigure->DailyGoalMinutes()));
    smart->SetSmartValue3AndRefresh(Whole(SystemUtility::CalculateBrainAges(DisplayComplexScore())));
}

int MainMenuHandler::DisplayComplexScore() const {
    if (!playerConfigure) return 0;
    const FileStorageManager storage;
    const auto file = storage.CSVFile(*playerConfigure);
    std::error_code error;
    // Having no report clears the remembered reading, so one that appears later is read afresh
    // even if its size and time match the old one.
    if (!file || !std::filesystem::is_regular_file(*file, error)) {
        *reportReading_ = std::nullopt;
        return 0;
    }
    ReportReading reading{*file, std::filesystem::file_size(*file, error),
                          std::filesystem::last_write_time(*file, error)};
    // Equality ignores the score, so this reading can be compared before its score is known. A
    // failed size or time query also forces a fresh read. Either way the slot is filled by the
    // time the score is returned.
    if (error || *reportReading_ != reading) {
        reading.complexScore = ComplexScoreOf(storage.ReadCSVScreenAreas(*playerConfigure).abilityScoreArea);
        *reportReading_ = reading;
    }
    return (*reportReading_)->complexScore;
}

// ---- rules -------------------------------------------------------------------------------------

std::string_view MainMenuHandler::GreetingKeyAt(int hour, int minute, int second) {
    // Counted in seconds from midnight: 08:00:01 is 28,801 and still morning, 08:00:02 is 28,802
    // and afternoon, 16:00:02 is 57,602 and night. Midnight itself is 0, so the small hours get
    // the morning greeting.
    const int moment = hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
    constexpr int kMorningEnd = 8 * kSecondsPerHour + 1;
    constexpr int kAfternoonEnd = 16 * kSecondsPerHour + 1;
    if (moment <= kMorningEnd) return kGoodMorning;
    if (moment <= kAfternoonEnd) return kGoodAfternoon;
    return kGoodNight;
}

int MainMenuHandler::CourseLevel(const CourseList& courseList) {
    if (!courseList || courseList->data.size() <= 3) return 1;
    const auto countOf = [&](std::string_view difficulty) {
        return std::count_if(courseList->data.begin(), courseList->data.end(),
                             [&](const auto& item) { return item && item->difficulty == difficulty; });
    };
    constexpr std::array<std::pair<std::string_view, int>, 4> kLevels{
        {{"7", 5}, {"6", 4}, {"3", 3}, {"2", 2}}};
    // The count must be exactly four, and the table is tried from the top: four "7" and four "3"
    // give level 5, while five "7" and nothing else give 1.
    for (const auto& [difficulty, level] : kLevels)
        if (countOf(difficulty) == 4) return level;
    return 1;
}

float MainMenuHandler::RingFillValue(int goal, int remaining) {
    if (goal <= 0) return 0;
    // Goal 5 with 2 remaining gives 60. More remaining than the goal, say 7 of 5, gives -40 and is
    // held at 0; a negative remainder is held at 100. The casts keep the division from being cut
    // to a whole number.
    const float value =
        (static_cast<float>(goal) - static_cast<float>(remaining)) / static_cast<float>(goal) * 100.0f;
    return std::clamp(value, 0.0f, 100.0f);
}

int MainMenuHandler::ComplexScoreOf(const std::optional<engine::DataTable>& abilityTable) {
    const auto abilities = Figures::ReadAbilities(abilityTable);
    return abilities ? Figures::ComplexScore(abilities->radar) : 0;
}

std::array<engine::LocalDateTime, MainMenuHandler::kStripLength>
MainMenuHandler::StripDates(const engine::LocalDateTime& now) {
    std::array<engine::LocalDateTime, kStripLength> dates;
    // The cast comes before the subtraction: in the unsigned index type, 0 - 3 would wrap round to
    // a huge number. Index 0 is three days ago, 3 is today and 6 is three days ahead.
    for (std::size_t i = 0; i < kStripLength; ++i)
        dates[i] = now.AddDays(static_cast<long long>(i) - 3);
    return dates;
}

std::string MainMenuHandler::DayOfWeekLetter(const engine::LocalDateTime& date) {
    constexpr std::array<const char*, 7> kLetters{"S", "M", "T", "W", "T", "F", "S"};
    return kLetters[static_cast<std::size_t>(date.DayOfWeek())];
}

CompleteDateJsonObject::Root MainMenuHandler::NewMonth(int year, int month) {
    // Entries start as not completed and cover the whole month, so the strip finds an entry for
    // each of its days that falls in it.
    CompleteDateJsonObject::Root root;
    for (const auto& date : SystemUtility::GetDates(year, month))
        root.Elements.push_back({false, engine::DateFormat::Format(date, kDatePattern)});
    return root;
}

std::optional<long long> MainMenuHandler::DaysSinceStamp(const std::string& stamp,
                                                         const engine::LocalDateTime& now) {
    const auto date = PlayerConfigureScriptableObject::ParseDateStamp(stamp);
    if (!date) return std::nullopt;
    // 172,799 seconds give 1 day and 172,800 give 2. A stamp one hour in the future gives -3,600 /
    // 86,400 = 0, so a clock set back a little triggers no reset.
    const long long seconds = now.SecondsSinceEpoch() - date->SecondsSinceEpoch();
    // Whole days toward zero, as a time span's day count.
    return seconds / (24LL * kSecondsPerHour);
}

} // namespace MainApplication::MainMenu::V2
