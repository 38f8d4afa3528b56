/*
 * Lists today's courses of the companion apps and hands the next one over to its app through a
 * shared file. LoadCourses sends two requests whose answers come back as events and are kept in
 * members; the course answer also rebuilds the cells. The start button's routine works from those
 * kept answers: it walks on from _NextExtraApplicationIndex, writes the chosen app and course into
 * the file and only then starts the app. When no app is started, ShowMessage tells the user why.
 */
#include "screens/training/CoachExtraApplicationHandler.h"

#include "core/SystemUtility.h"
#include "screens/training/CoachExtraApplicationCellHandler.h"
#include "services/backend/NetworkSourceRequesterScriptableObject.h"
#include "services/platform/AndroidPluginManager.h"
#include "services/platform/PlatformUtility.h"
#include "services/platform/QuelmarTableJsonObject.h"
#include "services/scenes/TipConfigureScriptableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceMap.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/Localization.h"
#include "engine/routine/Awaitables.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Common {

void CoachExtraApplicationHandler::OnEnable() {
    // The answers reach this class only through these two events, so the subscriptions have to
    // exist before LoadCourses sends its requests.
    if (networkSourceRequester) {
        networkSourceRequester->OnAppIdentifierJsonObjectUpdate.Subscribe(
            *this, [this](const auto& json) { OnAppIdentifierJsonObjectUpdate(json); });
        networkSourceRequester->OnDailyTrainingDataJsonObjectUpdate.Subscribe(
            *this, [this](const auto& json) { OnDailyTrainingDataJsonObjectUpdate(json); });
    }
    if (buttonActivity) buttonActivity->onClick.Subscribe(*this, [this] { m_OnButtonActivityClicked(); });
    if (buttonCancel) buttonCancel->onClick.Subscribe(*this, [this] { m_OnButtonCancelClicked(); });
}

void CoachExtraApplicationHandler::Start() {
    StartRoutine(LoadCourses());
}

engine::Routine CoachExtraApplicationHandler::LoadCourses() {
    // The container stays hidden until Refresh shows it again, which happens when a course answer
    // arrives.
    if (transformContent) transformContent->SetActive(false);
    if (!networkSourceRequester) {
        engine::Log::Error("CoachExtraApplicationHandler has no backend client; no courses are listed");
        co_return;
    }
    // The ids are awaited ahead of the courses: ChooseNextApplication needs them to turn an app's
    // name into a package id.
    auto identifiers = networkSourceRequester->RequestToGetAppIdentifier();
    co_await identifiers;
    auto courses = networkSourceRequester->RequestToGetAITrainingDayForAll();
    co_await courses;
}

void CoachExtraApplicationHandler::OnAppIdentifierJsonObjectUpdate(
    const std::optional<AppIdentifierJsonObject::Root>& appIdentifierJson) {
    engine::Log::Info("OnAppIdentifierJsonObjectUpdate");
    m_AppIdentifierJson = appIdentifierJson;
}

void CoachExtraApplicationHandler::OnDailyTrainingDataJsonObjectUpdate(
    const std::optional<DailyTrainingDataJsonObject::Root>& dailyTrainingDataJson) {
    engine::Log::Info("OnDailyTrainingDataJsonObjectUpdate");
    // An answer without data replaces the kept one too, so Refresh then clears the list instead of
    // leaving old courses on show.
    m_DailyTrainingDataJson = dailyTrainingDataJson;
    Refresh();
}

void CoachExtraApplicationHandler::Refresh() {
    if (!transformContent) return;
    for (auto* child : transformContent->children())
        engine::Destroy(*child);
    if (m_DailyTrainingDataJson && prefabCell) {
        for (const auto& element : m_DailyTrainingDataJson->data) {
            auto& copy = engine::Instantiate(prefabCell->gameObject(), transformContent);
            copy.SetActive(true);
            if (auto* cell = copy.GetComponent<CoachExtraApplicationCellHandler>())
                cell->SetDateForDisplay(element);
        }
    }
    transformContent->SetActive(true);
}

void CoachExtraApplicationHandler::m_OnButtonCancelClicked() {
    // closing_ guards the unload alone; the cancel action runs on each press.
    if (!closing_) {
        closing_ = true;
        engine::SceneManager::UnloadSceneAsync(*gameObject().scene());
    }
    if (OnButtonCancelClicked) OnButtonCancelClicked();
}

void CoachExtraApplicationHandler::m_OnButtonActivityClicked() {
    engine::Log::Info("m_OnButtonActivityClicked");
    // The routine first waits for the end of the frame, so OnButtonStartClicked runs before any
    // step of the hand-off.
    StartRoutine(ExcuteAppWithCheckInstalledMovarix());
    if (OnButtonStartClicked) OnButtonStartClicked();
}

std::string CoachExtraApplicationHandler::OwnPackageName() {
    return engine::Settings::GetString("app.packageId");
}

// With the day's apps A, B and C, ids known for A and C, and A being this app, a call with index 0
// passes A as its own, passes B for want of an id, and returns C with index at 3. A further call
// finds 3 equal to the count and returns none. A negative index also gives none.
std::optional<CoachExtraApplicationHandler::HandOff>
CoachExtraApplicationHandler::ChooseNextApplication(const DailyTrainingDataJsonObject::Root& day,
                                                    const std::optional<AppIdentifierJsonObject::Root>& apps,
                                                    int& index, const std::string& ownPackageName) {
    const int count = static_cast<int>(day.data.size());
    while (index >= 0 && index < count) {
        const auto& element = day.data[static_cast<std::size_t>(index)];
        std::optional<std::string> package;
        if (apps) {
            auto found = std::find_if(apps->data.begin(), apps->data.end(), [&element](const auto& app) {
                return app.app_name == element.app_name;
            });
            if (found != apps->data.end()) package = found->app_identifier;
        }
        // The step comes before the checks, so both skips below go on to the next element instead
        // of looking at the same one forever. The log line therefore shows the index already
        // moved.
        ++index;
        engine::Log::Info("element: " + element.app_name.value_or("") + ", packageName: " +
                          package.value_or("") + ", _NextExtraApplicationIndex: " + std::to_string(index));
        if (!package || package->empty()) {
            engine::Log::Error("No package id for the app " + element.app_name.value_or("<none>") +
                               "; it is skipped");
            continue;
        }
        // Handing this app's own course back to itself would start the course just finished again.
        if (*package == ownPackageName) continue;
        return HandOff{element, *package};
    }
    return std::nullopt;
}

engine::Routine CoachExtraApplicationHandler::ExcuteAppWithCheckInstalledMovarix() {
    co_await engine::EndOfFrame{};
    // This check precedes the launcher checks, so a used-up day is answered even where the
    // launcher is absent. With 3 elements it applies from index 3 on.
    if (!m_DailyTrainingDataJson ||
        _NextExtraApplicationIndex >= static_cast<int>(m_DailyTrainingDataJson->data.size())) {
        // Nothing more to hand off; the tap still gets an answer.
        auto show = ShowMessage(Text("KEY_NOTHING_LEFT", "今天沒有其他應用程式的課程了"));
        co_await show;
        co_return;
    }
    engine::Log::Info("ExcuteAppWithCheckInstalledMovarix");
    if (!PlatformUtility::IsMovarixInstalled()) {
        auto show = ShowMessage(Text("KEY_NO_LAUNCHER", "沒有安裝 Movarix 桌面，請至其他機器設備上進行訓練"));
        co_await show;
        co_return;
    }
    engine::Log::Info("IsMovarixInstalled");
    // The table is read before ChooseNextApplication moves the index, so a tap that ends at a
    // missing file uses up no element.
    const auto table = PlatformUtility::ReadMovarixTable();
    if (!table) {
        engine::Log::Info("Not isInstalled");
        auto show = ShowMessage(
            Text("KEY_SHARED_FILE_MISSING", "Movarix 相關 CSV 檔案遺失，請至其他機器設備上進行訓練"));
        co_await show;
        co_return;
    }

    // The member index is passed by reference and is not set back if a later step fails; the next
    // tap goes on with the element after this one.
    const auto handOff = ChooseNextApplication(*m_DailyTrainingDataJson, m_AppIdentifierJson,
                                               _NextExtraApplicationIndex, OwnPackageName());
    // Elements were left at the check above, yet each of them was this app's own or had no package
    // id.
    if (!handOff) {
        auto show = ShowMessage(Text("KEY_NOTHING_LEFT", "今天沒有其他應用程式的課程了"));
        co_await show;
        co_return;
    }
    const bool enabled =
        std::find(table->Table.begin(), table->Table.end(), handOff->packageName) != table->Table.end();
    // Written before the launch check, so the launcher sees the chosen app and course either way.
    const bool written = PlatformUtility::RewriteMovarixFile([&handOff](QuelmarTableJsonObject& record) {
        // The course travels in this record together with the package id it belongs to; the
        // record's other fields are left untouched here.
        record.TrainingAPP = handOff->packageName;
        record.OpenCourse = 1;
        record.TodayCourse = handOff->element.daily_training_data;
    });
    if (!written) {
        // The app would start without its course.
        engine::Log::Error("The shared file could not be written; " + handOff->packageName +
                           " is not started");
        auto show = ShowMessage(
            Text("KEY_SHARED_FILE_MISSING", "Movarix 相關 CSV 檔案遺失，請至其他機器設備上進行訓練"));
        co_await show;
        co_return;
    }
    // Being listed in the table and being installed are separate conditions. Failing either one
    // leads to the dialog below, with the shared file already written.
    if (enabled && PlatformUtility::IsInstalled(handOff->packageName)) {
        AndroidPluginManager plugin;
        plugin.OpenExtraAppWithJsonParameters(handOff->packageName, "");
        plugin.Dispose();
        co_return;
    }
    engine::Log::Error("APP 未安裝 或 APP 於 Quelmar Table 未啟用");
    auto show = ShowMessage(Text("KEY_APP_NOT_READY", "請使用 Quelmar Table 桌布檢查並重新 APP"));
    co_await show;
}

// Without a dialog the message goes to the log alone and the scene stays open, as closing it hangs
// on the confirm button.
engine::Routine CoachExtraApplicationHandler::ShowMessage(std::string message) {
    if (!tipConfigure) {
        engine::Log::Error("CoachExtraApplicationHandler has no dialog for: " + message);
        co_return;
    }
    // The action captures nothing and finds the scene by its name, so it does not depend on this
    // handler still being there, and it does nothing once the scene is unloaded.
    tipConfigure->OnButtonConfirmClickedEvent.SetOwnedByApp([] {
        if (engine::SceneManager::IsLoaded(kSceneName)) engine::SceneManager::UnloadSceneAsync(kSceneName);
    });
    auto show = tipConfigure->ShowTip(Text("KEY_REMINDER_TITLE", "小提醒"), std::move(message), true);
    co_await show;
}

std::string CoachExtraApplicationHandler::Text(const char* entry, const char* zhTw) {
    return engine::Localization::GetOr(kTable, entry, zhTw);
}

} // namespace Common
