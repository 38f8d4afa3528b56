#include "app/MonkeyWatch.h"

#include "core/GamePlayedDataJsonObject.h"
#include "core/SceneNames.h"
#include "core/SystemUtility.h"
#include "services/scenes/GameSessionGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/render/DrawList.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A screen that offers nothing to tap for this long, in real seconds, is one the user cannot leave.
constexpr double kMostStuckSeconds = 60;
constexpr int kProbesUnderTheGame = 3;

// The controls that lead back from a screen, most specific first; a dialog's cancel before its
// confirm, so that the exit dialog does not end the app.
constexpr std::array<const char*, 12> kWaysBack{"btn_continue",
                                                "btn_cancelDifficultyAdjustmentBoard",
                                                "btn_introductionReturn",
                                                "btn_back",
                                                "btn_fontPage",
                                                "Button_Cancel",
                                                "Button_Close",
                                                "Button_CloseDrawer",
                                                "Button_Back",
                                                "Button_Home",
                                                "Button_Confirm",
                                                "Button_Skip"};

// Screens that go on by themselves: a game runs to its time, a countdown to its end, a bar fills.
bool GoesOnByItself(const std::string& scene) {
    return Common::GameSessionGate::IsGameScene(scene) || scene == SceneNames::kCoachCourseCountdown ||
           scene == SceneNames::kProgressing || scene == SceneNames::kNetworkProcessing;
}

int LoadIndexOf(const engine::Scene* scene) {
    const auto scenes = engine::SceneManager::loadedScenes();
    const auto found = std::find(scenes.begin(), scenes.end(), scene);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

// The scene that takes a tap in the middle of the screen: the one the user looks at.
engine::Scene* TopmostScreen() {
    engine::GameObject* hit = engine::ui::EventSystem::Raycast(
        {engine::render::kScreenWidth / 2.0f, engine::render::kScreenHeight / 2.0f});
    return hit ? hit->scene() : nullptr;
}

void FindNamed(engine::GameObject& object, const std::string& name, std::vector<engine::GameObject*>& found) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == name) found.push_back(&object);
    for (engine::GameObject* child : object.children())
        FindNamed(*child, name, found);
}

// Why a session record is not as it should be: unreadable, or missing from its player's CSV report.
std::string RecordFault(const fs::path& file) {
    const auto text = engine::AtomicFile::ReadText(file);
    const auto record = text ? engine::json::Parse<GamePlayedDataJsonObject>(*text) : std::nullopt;
    if (!record || !record->training_type || !record->training_date)
        return "the session record " + file.string() + " cannot be read";
    // TRAINING/<community>/<player>/<file>.json has its rows in CSV/<community>/<player>.csv.
    const fs::path player = file.parent_path();
    const fs::path report = fs::path(SystemUtility::CSVFilePath()) / player.parent_path().filename() /
                            (player.filename().string() + ".csv");
    const auto csv = engine::AtomicFile::ReadText(report);
    const std::string row = *record->training_type + "," + *record->training_date + ",";
    if (!csv || csv->find("\n" + row) == std::string::npos)
        return "the session " + file.string() + " has no row in " + report.string();
    return {};
}

} // namespace

void MonkeyWatch::Attach(engine::automation::AutomationHooks& hooks) {
    controlPoints_ = hooks.controlPoints;
    hooks.expectedErrors = {
        // A deployment without a server: the sign-in and member pages say so to the user.
        "沒有伺服器網址",
        // An account whose replies hold no course: the course error dialog says so to the user.
        "本地無離線課程資源",
        // My class tapped on a day without a course: the home logs it as its error.
        "今天沒有教練課程",
    };
    hooks.back = Back;
    hooks.monkeyCheck = [this] { return AfterEvent(); };
    hooks.monkeyFinish = AtTheEnd;
    // The exit dialog ends the app; the monkey goes on from the start-up scene, as a user starting it again.
    hooks.relaunch = [] { engine::SceneManager::LoadScene(SceneNames::kRoot); };
    hooks.awayFromHome = [] {
        engine::Scene* top = TopmostScreen();
        if (top && top->name() == SceneNames::kMainMenu) return std::string();
        return top ? top->name() : std::string("a screen that takes no tap");
    };
}

std::string MonkeyWatch::AfterEvent() {
    if (auto fault = TwoOfAKind(); !fault.empty()) return fault;
    if (auto fault = AnswerUnderTheGame(); !fault.empty()) return fault;
    return StuckScreen();
}

std::string MonkeyWatch::TwoOfAKind() {
    std::vector<std::string> games, results;
    for (const engine::Scene* scene : engine::SceneManager::loadedScenes()) {
        if (Common::GameSessionGate::IsGameScene(scene->name())) games.push_back(scene->name());
        if (scene->name() == SceneNames::kTrainingResult ||
            scene->name() == SceneNames::kFirstFormTrainingResult)
            results.push_back(scene->name());
    }
    if (games.size() > 1) return "two games loaded: " + games[0] + " and " + games[1];
    if (results.size() > 1) return "two result screens loaded";
    return {};
}

std::string MonkeyWatch::AnswerUnderTheGame() {
    const std::string game = Common::GameSessionGate::RunningGame();
    if (game.empty()) return {};
    const int gameIndex = LoadIndexOf(engine::SceneManager::GetSceneByName(game));
    std::uniform_real_distribution<float> across(0, engine::render::kScreenWidth - 1);
    std::uniform_real_distribution<float> down(0, engine::render::kScreenHeight - 1);
    for (int i = 0; i < kProbesUnderTheGame; ++i) {
        const float x = across(points_), y = down(points_);
        engine::GameObject* hit = engine::ui::EventSystem::Raycast({x, y});
        if (!hit || LoadIndexOf(hit->scene()) < gameIndex)
            return "a tap at (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ") during " +
                   game + " reaches " +
                   (hit && hit->scene() ? hit->scene()->name() + ":/" + hit->path() : "nothing");
    }
    return {};
}

std::string MonkeyWatch::StuckScreen() {
    engine::Scene* top = TopmostScreen();
    bool leavable = top && GoesOnByItself(top->name());
    if (!leavable && top && controlPoints_) {
        for (const auto& [x, y] : controlPoints_()) {
            const auto probe = engine::ui::EventSystem::Probe({x, y});
            if (probe.pressed && probe.receiver && probe.receiver->scene() == top) {
                leavable = true;
                break;
            }
        }
    }
    const double now = engine::Time::unscaledTime();
    if (leavable) {
        stuckSince_ = -1;
        return {};
    }
    if (stuckSince_ < 0) stuckSince_ = now;
    if (now - stuckSince_ < kMostStuckSeconds) return {};
    return (top ? top->name() : std::string("the screen")) + " has offered nothing to tap for " +
           std::to_string(int(now - stuckSince_)) + " seconds";
}

std::string MonkeyWatch::Back() {
    engine::Scene* top = TopmostScreen();
    if (!top) return "no screen to go back from";
    for (const char* name : kWaysBack) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : top->GetRootGameObjects())
            FindNamed(*root, name, found);
        for (engine::GameObject* control : found)
            if (engine::ui::EventSystem::Tap(*control).pressed) return {};
    }
    return "no way back on " + top->name();
}

std::string MonkeyWatch::AtTheEnd() {
    const fs::path training = SystemUtility::TRAINING_JSONFilePath();
    std::error_code error;
    if (!fs::exists(training, error)) return {};
    for (fs::recursive_directory_iterator it(training, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        if (auto fault = RecordFault(it->path()); !fault.empty()) return fault;
    }
    return error ? "cannot list " + training.string() + ": " + error.message() : std::string{};
}
