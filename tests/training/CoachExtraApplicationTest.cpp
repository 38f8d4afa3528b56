#include "screens/training/CoachExtraApplicationHandler.h"

#include "services/backend/NetworkSourceRequesterScriptableObject.h"

#include "engine/core/SceneManager.h"
#include "engine/data/JsonRecord.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Utf8Bom.h"
#include "engine/ui/Text.h"
#include "support/CoachFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::CoachExtraApplicationHandler;
using engine::json::Json;
using ::testing::ElementsAre;

// Stands for the running app in the choice test, so a day entry that resolves to this package is
// passed over.
constexpr const char* kOwn = "com.korvantis.pellora";
constexpr const char* kWalk = "com.korvantis.walk";
constexpr const char* kDraw = "com.korvantis.draw";
constexpr const char* kStart = "CoachExtraApplication:/Canvas/Panel/Button_Start";
constexpr const char* kContent = "CoachExtraApplication:/Canvas/Panel/List/Content";
constexpr const char* kDialogMessage = "CompanionAppTipScene:/Canvas/Panel/Text_Message";
constexpr const char* kDialogConfirm = "CompanionAppTipScene:/Canvas/Panel/Button_Confirm";

// Mixes fields that a start rewrites (TrainingAPP, OpenCourse, TodayCourse) with fields that must
// survive untouched. Table names only the walk package, which is why draw fails as not enabled
// even when it is installed. The note holds non-ASCII text, so a rewrite that damages the encoding
// shows up.
const std::string kShared =
    R"({"moreSPOZ":3,"Table":["com.korvantis.walk"],"OpenCourse":0,"account":"QUNDT1VOVA==",)"
    R"("member_code":"TUMrLz0=","presetSPOZ":12,"TrainingAPP":"","TodayCourse":[],"note":"保留"})";

AppIdentifierJsonObject::Root Apps() {
    AppIdentifierJsonObject::Root apps;
    for (auto [name, id] : {std::pair{"pellora", kOwn}, {"walk", kWalk}, {"draw", kDraw}}) {
        AppIdentifierJsonObject::Data app;
        app.app_name = name;
        app.app_identifier = id;
        apps.data.push_back(app);
    }
    return apps;
}

// Gives each named app one unfinished item whose type is the name plus "-1", so "walk" yields
// "walk-1" and a test can tell whose course was handed over. Names absent from Apps(), such as
// "unknown", are allowed.
DailyTrainingDataJsonObject::Root Day(const std::vector<const char*>& appNames) {
    DailyTrainingDataJsonObject::Root day;
    for (const char* name : appNames) {
        DailyTrainingDataJsonObject::Element element;
        element.app_name = name;
        DailyTrainingDataJsonObject::Data item;
        item.trainingType = std::string(name) + "-1";
        item.trainingTime = "5";
        item.difficulty = "2";
        item.isFinished = "0";
        element.daily_training_data.push_back(item);
        day.data.push_back(element);
    }
    return day;
}

TEST(CoachExtraApplicationChoiceTest, EachChoiceSkipsThisAppAndAppsWithoutAPackage) {
    struct Case {
        std::vector<const char*> day;
        std::vector<std::pair<std::string, int>> choices; // package ("" = none) and the index after it
    };
    // In the first case index 0 is this app and is skipped, walk at 1 leaves the index at 2, draw
    // at 2 leaves it at 3, and the third call finds nothing and stays at 3. In the third case
    // "unknown" has no package, so the first call already moves on to draw.
    const Case cases[] = {
        {{"pellora", "walk", "draw"}, {{kWalk, 2}, {kDraw, 3}, {"", 3}}},
        {{"walk", "pellora"}, {{kWalk, 1}, {"", 2}}},
        {{"unknown", "draw"}, {{kDraw, 2}, {"", 2}}},
        {{}, {{"", 0}}},
    };
    for (const auto& c : cases) {
        const auto day = Day(c.day);
        // The index is passed by reference and carried from call to call, so each expected value
        // depends on the calls before it in the same case.
        int index = 0;
        for (const auto& [package, next] : c.choices) {
            const auto choice = CoachExtraApplicationHandler::ChooseNextApplication(day, Apps(), index, kOwn);
            EXPECT_EQ(choice ? choice->packageName : "", package);
            EXPECT_EQ(index, next);
        }
    }
    // Without an app list no name can be resolved to a package, so even a day with a course gives
    // no choice.
    int index = 0;
    EXPECT_FALSE(
        CoachExtraApplicationHandler::ChooseNextApplication(Day({"walk"}), std::nullopt, index, kOwn));
}

class CoachExtraApplicationTest : public support::CoachFixture {
protected:
    // Opens the scene and delivers the two records as the backend client would.
    CoachExtraApplicationHandler& Open(const std::vector<const char*>& day) {
        engine::SceneManager::LoadScene(CoachExtraApplicationHandler::kSceneName,
                                        engine::LoadSceneMode::Additive);
        // The frames run before the events are raised, so that the scene's handler exists to
        // receive them. The final lookup is dereferenced unchecked and relies on the scene being
        // loaded by then.
        RunFrames(10);
        auto& requester = assets().NetworkSourceRequester();
        requester.OnAppIdentifierJsonObjectUpdate.Raise(Apps());
        requester.OnDailyTrainingDataJsonObjectUpdate.Raise(Day(day));
        RunFrames(2);
        return *engine::SceneManager::FindObjectOfType<CoachExtraApplicationHandler>();
    }

    // Strips a leading byte order mark before parsing. A file that cannot be read becomes an empty
    // string, which holds no JSON, so call this only when the file is expected to exist.
    [[nodiscard]] Json SharedJson() const {
        auto bytes = engine::AtomicFile::ReadBytes(SharedFile()).value_or("");
        return Json::parse(engine::Utf8Bom::Strip(bytes));
    }
    // Joins the package and the parameter string with "|", so an entry ending in "|" means that
    // the launch carried empty parameters.
    [[nodiscard]] std::vector<std::string> Launches() const {
        std::vector<std::string> launched;
        for (const auto& call : bridge().CallsTo("OpenExtraAppWithJsonParameters"))
            launched.push_back(call.arguments.at(0) + "|" + call.arguments.at(1));
        return launched;
    }
};

// A cell counts as done only when the completed image is on and the incomplete one is off. Every
// item from Day() is unfinished, so the mark on pellora comes from it being this app and not from
// the data.
TEST_F(CoachExtraApplicationTest, CellsMarkOnlyThisAppDone) {
    Open({"walk", "pellora", "draw"});
    std::vector<std::pair<std::string, bool>> cells;
    for (auto* cell : Find(kContent)->children())
        cells.emplace_back(cell->Find("Text_GameName")->GetComponent<engine::ui::Text>()->text(),
                           cell->Find("Image_Completed")->activeSelf() &&
                               !cell->Find("Image_Incomplete")->activeSelf());
    EXPECT_THAT(cells,
                ElementsAre(std::pair{std::string("walk"), false}, std::pair{std::string("pellora"), true},
                            std::pair{std::string("draw"), false}));
}

TEST_F(CoachExtraApplicationTest, StartHandsTheNextAppItsCourseAndStartsIt) {
    bridge().installedApps = {kLauncher, kWalk};
    WriteSharedFile(kShared);
    auto& handler = Open({"pellora", "walk"});
    Tap(kStart);
    EXPECT_THAT(Launches(), ElementsAre(std::string(kWalk) + "|"));
    // This app at 0 is skipped and walk at 1 is taken, which leaves the index just past it.
    EXPECT_EQ(handler.nextExtraApplicationIndex(), 2);
    const auto shared = SharedJson();
    EXPECT_EQ(shared["TrainingAPP"], kWalk);
    EXPECT_EQ(shared["OpenCourse"], 1);
    EXPECT_EQ(shared["TodayCourse"][0]["trainingType"], "walk-1");
    // Everything else as the companion apps wrote it.
    EXPECT_EQ(shared["note"], "保留");
    EXPECT_EQ(shared["moreSPOZ"], 3);
    EXPECT_EQ(shared["account"], "QUNDT1VOVA==");
    EXPECT_TRUE(IsLoaded(CoachExtraApplicationHandler::kSceneName));
}

TEST_F(CoachExtraApplicationTest, EveryFailureIsADialogWhoseConfirmClosesTheScene) {
    struct Case {
        const char* what;
        std::vector<std::string> installed;
        bool sharedFile;
        std::vector<const char*> day;
        const char* message;
        // Null means there is no file to read. An empty string is the value from kShared, showing
        // that the failure came before the write; a package name shows that the course was already
        // written when the launch was refused.
        const char* trainingApp; // what the shared file names afterwards
    };
    const Case cases[] = {
        {"no launcher", {}, true, {"walk"}, "沒有安裝 Movarix 桌面，請至其他機器設備上進行訓練", ""},
        {"no shared file",
         {kLauncher, kWalk},
         false,
         {"walk"},
         "Movarix 相關 CSV 檔案遺失，請至其他機器設備上進行訓練",
         nullptr},
        {"app not installed", {kLauncher}, true, {"walk"}, "請使用 Quelmar Table 桌布檢查並重新 APP", kWalk},
        {"app not enabled in the table",
         {kLauncher, kDraw},
         true,
         {"draw"},
         "請使用 Quelmar Table 桌布檢查並重新 APP",
         kDraw},
        {"only this app's own course", {kLauncher}, true, {"pellora"}, "今天沒有其他應用程式的課程了", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a restarted app and no shared file, since the file written for one
        // case would otherwise hide the missing file in the next.
        Restart();
        bridge().installedApps = c.installed;
        std::filesystem::remove(SharedFile());
        if (c.sharedFile) WriteSharedFile(kShared);
        Open(c.day);
        Tap(kStart);
        EXPECT_THAT(Launches(), ::testing::IsEmpty());
        EXPECT_EQ(TextAt(kDialogMessage), c.message);
        if (c.trainingApp) {
            EXPECT_EQ(SharedJson()["TrainingAPP"], c.trainingApp);
        }
        Tap(kDialogConfirm);
        EXPECT_FALSE(IsLoaded(CoachExtraApplicationHandler::kSceneName));
    }
}

} // namespace
