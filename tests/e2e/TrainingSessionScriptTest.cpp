#include "app/SceneCatalog.h"

#include "screens/results/ResultScenes.h"
#include "screens/results/V2/TrainingResultSceneHandler.h"

#include "app/AssetDatabase.h"
#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"
#include "core/SystemUtility.h"
#include "framework/widgets/QuarterCircleFillHandler.h"
#include "services/scenes/AddressableManager.h"

#include "engine/automation/FrameComposer.h"
#include "engine/automation/ScriptDriver.h"
#include "engine/automation/ScriptParser.h"
#include "engine/automation/UiAutomationHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/data/JsonRecord.h"
#include "engine/i18n/Localization.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Text.h"

#include "core/SceneNames.h"
#include "support/AppOverBackendFixture.h"
#include "support/FakeBackend.h"
#include "support/LogCapture.h"
#include "support/PelloraProcess.h"
#include "support/PlatformFixture.h"
#include "support/ScratchFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SceneManager;
using Games::Common::V2::TrainingResultSceneHandler;
using Ability = SystemUtility::TrainingAbilityType;

constexpr const char* kScore = "TrainingResult:/Canvas/ScorePanel/";
constexpr const char* kAbility = "TrainingResult:/Canvas/AbilityPanel/";
constexpr const char* kMemberCode = "M2047";

// The app as the launcher builds it, started at "Root", over the fake backend, driven by automation
// scripts through the same driver and hooks as `pellora --headless --script`: a stored, signed-in
// account whose one player, born 1 June 1978, is 47 on the fixed "now" (bracket 9) and has two earlier
// sessions of other games in the report. The start signs in again, the real player list picks that
// player, and the finished sign-in closes the welcome screen.
class TrainingSessionScript : public support::AppOverBackendFixture {
protected:
    void SetUp() override {
        AppOverBackendFixture::SetUp();
        engine::Random::Seed(20260315);
        SignIn();
        ScriptBackend();
        StartApp();
        // Signed in again at start, the player picked, the home list filled from the account's course.
        ASSERT_TRUE(RunUntilReal([this] {
            return configure().CurrentPlayer() && SceneManager::IsLoaded("MainMenu") &&
                   !SceneManager::IsLoaded("UserList") && !SceneManager::IsLoaded("Welcome") &&
                   TextAt("MainMenu:/Canvas/RecommendedTrainingList/Tile_0/Text_GameName") == "顏色文字";
        }));
    }

    static Player ThePlayer() {
        Player player;
        player.account = "group-e2e";
        player.member_id = "2047";
        player.member_code = SystemUtility::QuelmarEncode(kMemberCode);
        player.name = SystemUtility::QuelmarEncode("林美華");
        player.area_name = SystemUtility::QuelmarEncode("大安社區");
        player.birthday = "1978-06-01";
        player.sex = "0";
        return player;
    }

    void SignIn() {
        AccountInfo account;
        account.account = SystemUtility::QuelmarEncode("group-e2e");
        account.name = "Group";
        configure().SetAccountInfo(account);
        configure().SetIsLoginIn(true);
        // The report of the earlier sessions, written for the player before the app starts.
        configure().SetCurrentPlayer(ThePlayer());
        std::string report;
        for (const auto& [tag, ability, fraction] :
             {std::tuple{"bm01", Ability::Reaction, 50}, std::tuple{"bm10", Ability::Memory, 25}}) {
            GamePlayedDataJsonObject earlier;
            earlier.training_type = tag;
            earlier.training_ability_type = ability;
            earlier.fraction = fraction;
            earlier.maximum_score = 100;
            earlier.training_date = "2026-03-14 09:00:00";
            report = CsvTrainingReport::Rebuild(report, *configure().CurrentPlayer(), earlier);
        }
        FileStorageManager().WriteObjectAsCSVFile(configure(), report);
    }

    static support::FakeReply Json(std::string text) { return support::FakeReply::Json(std::move(text)); }

    void ScriptBackend() {
        backend.Script(PathOf("GetGroupUsersDataWithAccount"),
                       Json(R"({"code":"200","data":[)" + engine::json::ToJsonText(ThePlayer()) + "]}"));
        // A norm unlike the built-in one (whose bracket 9 average is far above these sessions).
        backend.Script(PathOf("GetTrainingNorm"),
                       Json(R"({"code":"200","data":[{"age":"9","avg_score":"10"}]})"));
        // The first upload breaks off, later ones go through.
        backend.Script(PathOf("SetTrainingRecords"),
                       {support::FakeReply::Close(), Json(R"({"code":"200"})")});
        backend.Script(PathOf("SetAITrainingDay"), Json(R"({"code":"200"})"));
        const std::string code = configure().CurrentPlayer()->member_code.value_or("");
        backend.Script(PathOf("GET_AI_OFFLINE_COURSE"),
                       Json(R"({"code":"200","data":[{"member_id":"2047","member_code":")" + code +
                            R"(","course_csv_path":")" + backend.UrlOf("/course/today.json") + R"("}]})"));
        backend.Script(
            "/course/today.json",
            Json(R"([{"data":[{"app_name":"pellora","daily_training_list":[)"
                 R"({"prescription_date":"2026-03-15","daily_training_data":[)"
                 R"({"training_type":"bm05","training_time":"1","difficulty":"2","isFinished":"0"},)"
                 R"({"training_type":"bm01","training_time":"2","difficulty":"1","isFinished":"0"}]}]}]}])"));
    }

    nlohmann::json Dump() {
        const auto file = scratch() / "dump.json";
        EXPECT_EQ(Run("dump " + file.string()), "");
        return nlohmann::json::parse(engine::AtomicFile::ReadText(file).value_or("{}"));
    }

    // The right and a wrong answer button of the shown topic, told apart by the hint marker.
    std::pair<std::string, std::string> AnswerButtons() {
        std::set<std::string> shown, marked;
        const auto dump = Dump();
        for (const auto& scene : dump["scenes"]) {
            if (scene["name"] != "bm05") continue;
            for (const auto& object : scene["objects"]) {
                const std::string path = object["path"];
                const auto holder = path.substr(0, path.rfind('/') + 1);
                if (path.ends_with("/btn_answer") && object["activeInHierarchy"].get<bool>())
                    shown.insert(holder);
                if (path.ends_with("/go_prompt") && object["activeSelf"].get<bool>()) marked.insert(holder);
            }
        }
        std::pair<std::string, std::string> buttons;
        for (const auto& holder : shown)
            (marked.contains(holder) ? buttons.first : buttons.second) = holder + "btn_answer";
        return buttons;
    }

    // Answers one topic a time once its hint shows: right where the flag says so.
    void Answer(const std::vector<bool>& answers) {
        for (bool right : answers) {
            ASSERT_EQ(Run("wait 3.2"), "");
            const auto [rightButton, wrongButton] = AnswerButtons();
            ASSERT_FALSE(rightButton.empty() || wrongButton.empty());
            ASSERT_EQ(Run("tap " + (right ? rightButton : wrongButton) + "\nwait 1.1"), "");
        }
    }

    // Lets the session run out and waits for the result screen to finish every step.
    TrainingResultSceneHandler* WaitForResult(double seconds) {
        EXPECT_EQ(Run("wait " + std::to_string(seconds) + "\nwait-scene TrainingResult 30"), "");
        auto* screen = SceneManager::FindObjectOfType<TrainingResultSceneHandler>();
        EXPECT_TRUE(screen && RunUntilReal([screen] { return screen->IsCompleted(); }));
        EXPECT_EQ(Run("frames 2"), "");
        return screen;
    }

    // The path of the tile of a game, by the game's shown name; "" when no tile shows it.
    [[nodiscard]] static std::string TileOf(const std::string& scene, const std::string& gameName) {
        for (int i = 0; i < 4; ++i) {
            const std::string tile = scene + ":/Canvas/RecommendedTrainingList/Tile_" + std::to_string(i);
            if (TextAt(tile + "/Text_GameName") == gameName && SceneManager::Find(tile)->activeSelf())
                return tile;
        }
        return "";
    }

    [[nodiscard]] fs::path TrainingFolder() const {
        return FileStorageManager()
            .PlayerFolder(configure(), SystemUtility::TRAINING_JSONFilePath())
            .value_or(fs::path());
    }

    [[nodiscard]] std::vector<fs::path> RecordFiles() const {
        std::vector<fs::path> files;
        if (fs::is_directory(TrainingFolder()))
            for (const auto& entry : fs::directory_iterator(TrainingFolder()))
                files.push_back(entry.path());
        return files;
    }

    [[nodiscard]] std::vector<support::RecordedRequest> Uploads() const {
        return backend.RequestsTo(PathOf("SetTrainingRecords"));
    }
};

std::string Field(const support::RecordedRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
        if (key == name) return value;
    return "<none>";
}

TEST_F(TrainingSessionScript, FromAHomeTileThroughBm05ToTheResultAndAgainFromTheResultsOwnList) {
    // Round one: the home list's first tile, the course's bm05 of one minute at difficulty 2.
    ASSERT_EQ(Run("tap MainMenu:/Canvas/RecommendedTrainingList/Tile_0\nwait-scene bm05_guide\nframes 2\n"
                  "tap btn_start\nwait-scene bm05\nframes 2"),
              "");
    Answer({true, true, false, true, true});
    auto* screen = WaitForResult(60);
    ASSERT_NE(screen, nullptr);

    // The upload broke off, so the record stays in the player's TRAINING folder, every field filled in.
    const auto files = RecordFiles();
    ASSERT_EQ(files.size(), 1u);
    const auto record = nlohmann::json::parse(engine::AtomicFile::ReadText(files[0]).value_or("{}"));
    const nlohmann::json expected = {
        {"training_ability_type", 6},   {"maximum_score", 1130}, {"member_id", "2047"},
        {"training_type", "bm05"},      {"training_time", 60.0}, {"total_number", 5},
        {"answer_number", 4},           {"fraction", 40},        {"difficulty", 3},
        {"ans_levelString", "2, 33, 1"}};
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(record[key], value) << key;
    EXPECT_EQ(record.size(), 13u) << record.dump();
    EXPECT_EQ(record["training_date"].get<std::string>().substr(0, 15), "2026-03-15 10:0");
    EXPECT_EQ(record["local_file_name"].get<std::string>().substr(0, 10), "2026031510");
    EXPECT_EQ(files[0].stem(), record["local_file_name"].get<std::string>());
    const auto times = record["ans_timeString"].get<std::string>();
    EXPECT_EQ(std::count(times.begin(), times.end(), ','), 4)
        << "one difficulty and time per right answer: " << times;
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Field(Uploads()[0], "fraction"), "40");
    EXPECT_EQ(Field(Uploads()[0], "email"), ThePlayer().member_code.value_or(""))
        << "sent for the chosen player";
    EXPECT_EQ(backend.RequestsTo(PathOf("SetAITrainingDay")).size(), 1u) << "a course item was played";

    // The report holds the new history row and the session's cognition cells.
    const auto report = FileStorageManager().ReadCSVFileToString(configure());
    EXPECT_NE(report.find("bm05,"), std::string::npos) << report;
    EXPECT_NE(report.find(",60,3,5,4,80%,40"), std::string::npos) << report;
    const auto abilities = CsvTrainingReport::AbilityScoreArea(report);
    ASSERT_TRUE(abilities && abilities->Rows().size() == 3);
    EXPECT_EQ(abilities->Rows()[0].Get("認知力"), "40");
    EXPECT_EQ(abilities->Rows()[1].Get("認知力"), "1");
    EXPECT_EQ(abilities->Rows()[2].Get("認知力"), "0.7079646");

    // Graded against the server's norm (average 10), which the client kept.
    const auto norms = backend.RequestsTo(PathOf("GetTrainingNorm"));
    ASSERT_FALSE(norms.empty());
    EXPECT_EQ(Field(norms.back(), "training_type"), "bm05");
    EXPECT_EQ(configure().TrainingNorm->data.front().avg_score, "10");
    EXPECT_EQ(Run(std::string("expect-text ") + kScore + "Text_CurrentScore 本次分數 40（A）\n" +
                  "expect-text " + kScore + "Text_CurrentScoreIntro 共 5 題，答對 4 題\n" + "expect-text " +
                  kScore + "Text_PrivousScore 還沒有上次分數\n" + "expect-text " + kAbility +
                  "Reflexes/Text_Score 10\n" + "expect-text " + kAbility + "Reflexes/Text_Level A\n" +
                  "expect-text " + kAbility + "Memory/Text_Score 5\n" + "expect-text " + kAbility +
                  "Memory/Text_Level A\n" + "expect-text " + kAbility + "Logic/Text_Level C\n" +
                  "expect-text " + kAbility + "Text_ComplexAbilityScore 7\n" + "expect-text " + kAbility +
                  "Text_BrainAges 腦年齡 33 歲\n" + "expect-text " + kScore +
                  "Text_TargetMinutesRemeningToday 9\n"),
              "");
    EXPECT_FLOAT_EQ(screen->quarterCircleReflexes->fillValue, 50);
    EXPECT_FLOAT_EQ(screen->quarterCircleMemory->fillValue, 25);

    // The played course item is done: the screen's refreshed list leads with bm01 and offers bm05 again,
    // now as an open game of its own (the game's defaults).
    EXPECT_EQ(configure().CoachCourseListFromAI()->data.front()->isFinished, "1");
    EXPECT_EQ(TextAt("TrainingResult:/Canvas/RecommendedTrainingList/Tile_0/Text_GameName"), "果汁接接樂");
    const auto tile = TileOf("TrainingResult", "顏色文字");
    ASSERT_FALSE(tile.empty());

    // Round two: from that tile, the default three minutes, three answers.
    ASSERT_EQ(Run("tap " + tile + "\nwait-scene bm05_guide\nframes 2"), "");
    EXPECT_FALSE(SceneManager::IsLoaded(SceneNames::kTrainingResult));
    ASSERT_EQ(Run("tap btn_start\nwait-scene bm05\nframes 2"), "");
    Answer({true, false, true});
    screen = WaitForResult(180);
    ASSERT_NE(screen, nullptr);

    // Both stored records went up, and their files are gone.
    EXPECT_TRUE(RecordFiles().empty());
    std::vector<std::string> sent;
    for (const auto& upload : Uploads())
        sent.push_back(Field(upload, "fraction") + "/" + Field(upload, "training_time"));
    EXPECT_EQ(sent, (std::vector<std::string>{"40/60", "40/60", "20/180"}));
    EXPECT_EQ(backend.RequestsTo(PathOf("SetAITrainingDay")).size(), 1u) << "no course item this time";

    std::string shot;
    if (const char* folder = std::getenv("PELLORA_SCREENSHOT_DIR"))
        shot = (fs::path(folder) / "training_result.png").string();
    else
        shot = (scratch() / "training_result.png").string();
    ASSERT_EQ(Run(std::string("expect-text ") + kScore + "Text_CurrentScore 本次分數 20（A）\n" +
                  "expect-text " + kScore + "Text_PrivousScore 上次分數 40（A）\n" + "expect-text " + kScore +
                  "Text_TargetMinutesRemeningToday 6\n" + "screenshot " + shot),
              "");
    EXPECT_GT(fs::file_size(shot), 20000u);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

} // namespace

namespace {

// The shipped binary, as a guest: the welcome screen's skip, the home list's bm05 tile, the guide, the
// game at its default three minutes, and the result screen, which saved the session in the guest's folder.
TEST(PelloraBinaryTrainingSession, AGuestPlaysBm05FromTheHomeListToTheResultScreen) {
    support::ScratchFolder data;
    const auto shot = data / "training_result.png";
    const std::string tile = "MainMenu:/Canvas/RecommendedTrainingList/Tile_3";
    const auto result = support::PelloraProcess::RunScript(
        "wait-object Button_Skip\n"
        "tap Button_Skip\n"
        "wait-object " +
            tile +
            "\n"
            "expect-text " +
            tile +
            "/Text_GameName 顏色文字\n"
            "tap " +
            tile +
            "\n"
            "wait-scene bm05_guide\n"
            "frames 2\n"
            "tap btn_start\n"
            "wait-scene bm05\n"
            "wait 185\n"
            "wait-scene TrainingResult 30\n"
            "wait-object TrainingResult:/Canvas/RecommendedTrainingList/Tile_0\n"
            "expect-text TrainingResult:/Canvas/ScorePanel/Text_CurrentScoreIntro 共 0 題，答對 0 題\n"
            "expect-text TrainingResult:/Canvas/ScorePanel/Text_TargetMinutesRemeningToday 7\n"
            "expect-text TrainingResult:/Canvas/RecommendedTrainingList/Tile_0/Text_GameName 果汁接接樂\n"
            "screenshot " +
            shot.string() + "\nquit\n",
        data.Path(), {"--offline"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(fs::exists(shot));
    std::vector<nlohmann::json> records;
    for (const auto& entry : fs::recursive_directory_iterator(data / "TRAINING"))
        if (entry.path().extension() == ".json")
            records.push_back(
                nlohmann::json::parse(engine::AtomicFile::ReadText(entry.path()).value_or("{}")));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["training_type"], "bm05");
    EXPECT_EQ(records[0]["member_id"], "0");
    EXPECT_EQ(records[0]["training_time"], 180.0);
}

} // namespace
