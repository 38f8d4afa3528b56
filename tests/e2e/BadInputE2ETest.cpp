/*
 * Fills a scratch data folder with an earlier record and a case's damaged files, runs the app on a
 * script as a separate process, and compares its log, output and files with what the case lists.
 * The builders put one bad piece of JSON beside a good one, so a case can show that the damage
 * stays local. Files are written before the process starts and the log is read after it has ended.
 * The cases differ in data alone; one test body serves them all.
 */
#include "support/PelloraProcess.h"
#include "support/ScratchFolder.h"

#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Each bad input goes to the shipped binary, which plays a guest into the home screen around it: the app
// keeps running, logs a clear line without the input's content, and keeps what was stored before.
namespace {

namespace fs = std::filesystem;

// As an input, text is the whole content to write. As the kept file of a case, it is a piece that
// must be found in the file, and an empty path means there is nothing to look for.
struct StoredFile {
    std::string path; // relative to the data folder
    std::string text;
};

// An empty deeplink or secret switches that part of the test off. The logged text must not be
// empty, because an empty text is found in any log and would prove nothing.
struct BadInputCase {
    const char* name;
    std::vector<StoredFile> files;
    std::string deeplink;
    // Must be in pellora.log.
    std::string logged;
    // Must be neither in pellora.log nor in the output.
    std::string secret;
    // Still in its file after the run.
    StoredFile kept;
};

// GoogleTest finds this through the parameter's namespace and uses it in its messages. Without it
// a case would be printed as raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* out) {
    *out << c.name;
}

// A guest's record from an earlier session: nothing may change it.
const StoredFile kEarlierRecord{"TRAINING/訪客/0 訪客/20240101090000.json",
                                R"({"local_file_name":"20240101090000","training_type":"bm01"})"};

// The good notification names this channel, so the two have to keep the same id.
const std::string kChannel = R"({"id":"KEY_IN_USED_NOTIFICATION","name":"Default Channel","importance":3})";
// A notification far in the future that every damaged neighbour must leave in place.
const std::string kKeptNotification =
    R"({"id":7,"channel":"KEY_IN_USED_NOTIFICATION","title":"KEEP-7","text":"t","fireTime":4102444800000})";

// The bad entry goes in front of the good one, which gives it index 0 in the log and makes the
// reader get past it to reach the notification to keep. nextId is inserted as text, so a case
// chooses the exact digits.
StoredFile Notifications(const std::string& nextId, const std::string& badEntry = "") {
    return {"notifications.json", R"({"nextId":)" + nextId + R"(,"channels":[)" + kChannel +
                                      R"(],"scheduled":[)" + (badEntry.empty() ? "" : badEntry + ",") +
                                      kKeptNotification + "]}"};
}

// The caller's fields close the object, for example "fireTime":1000,"repeatInterval":0. The title
// carries the text that must not be logged.
std::string BadNotification(const std::string& fields) {
    return R"({"id":3,"channel":"KEY_IN_USED_NOTIFICATION","title":"SECRET-N","text":"x",)" + fields + "}";
}

// Takes the entries without the outer braces. A case may pass a string that is never closed: the
// final brace then falls inside that string and the file is not valid JSON.
StoredFile Prefs(const std::string& entries) {
    return {"prefs.json", "{" + entries + "}"};
}

// Today as the goal counters stamp it, so that the home screen reads the stored counter instead of
// starting a new day over it.
std::string TodayStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A stamp such as 2024/01/31 takes 10 characters and the closing null, so 16 are enough.
    char text[16];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

// Joins the given number of equal items, with no comma before the first; zero items give an empty
// array. At 89 characters an item with its comma, 20000 items make a link of about 1.8 million
// characters. The count field stays "1" whatever the number of items.
std::string LongCourseLink(int items) {
    std::string link = R"(pellora.training://?data={"count":"1","account":"a","memberCode":"m","data":[)";
    for (int i = 0; i < items; ++i) {
        if (i > 0) link += ",";
        link += R"({"trainingType":"bm01","trainingTime":"1","difficulty":"1","isFinished":"0","isAI":true})";
    }
    return link + "]}";
}

// Looks for the entry's key alone, so the check does not depend on how the app lays out the file
// when it writes it again.
const StoredFile kKeptPrefs{"prefs.json", "KEEP_ME"};
const StoredFile kKeptPrefEntry{"prefs.json", R"("KEEP_ME":{"type":"string","value":"kept"})"};

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, IsLoggedWithoutItsContentAndCostsNothingStored) {
    const auto& c = GetParam();
    support::ScratchFolder data;
    // The record is written with a byte order mark but compared below with the bare text, so that
    // check relies on ReadText dropping the mark.
    ASSERT_TRUE(engine::AtomicFile::WriteTextWithBom(data / kEarlierRecord.path, kEarlierRecord.text));
    for (const auto& file : c.files)
        ASSERT_TRUE(engine::AtomicFile::Write(data / file.path, file.text));
    // Waiting for the first recommended tile makes sure that the home screen is built before a
    // link is sent.
    std::string script = "wait-scene Welcome\nwait-object Button_Skip\ntap Button_Skip\n"
                         "wait-object MainMenu:/Canvas/RecommendedTrainingList/Tile_0\n";
    if (!c.deeplink.empty()) script += "deeplink " + c.deeplink + "\n";
    // The 120 frames give the app time to handle the link before it is told to quit.
    script += "frames 120\nquit\n";

    const auto result = support::PelloraProcess::RunScript(script, data.Path());

    // The output is cut to 4000 characters to keep a failure readable, as the input of a case can
    // be very long.
    ASSERT_EQ(result.exitCode, 0) << result.output.substr(0, 4000);
    const auto log = engine::AtomicFile::ReadText(data / "pellora.log").value_or("");
    EXPECT_NE(log.find(c.logged), std::string::npos) << log.substr(0, 4000);
    // An empty text is found at position 0 of any string, so without this guard a case that has no
    // secret would fail.
    if (!c.secret.empty()) {
        EXPECT_EQ(log.find(c.secret), std::string::npos);
        EXPECT_EQ(result.output.find(c.secret), std::string::npos);
    }
    EXPECT_EQ(engine::AtomicFile::ReadText(data / kEarlierRecord.path), kEarlierRecord.text);
    // The app may add to or rewrite this file, so a piece of it is looked for, while the earlier
    // record above must match in full.
    if (!c.kept.path.empty()) {
        const auto kept = engine::AtomicFile::ReadText(data / c.kept.path).value_or("");
        EXPECT_NE(kept.find(c.kept.text), std::string::npos) << kept;
    }
}

// Several values sit at the edge of their type. 2147483647 is the largest 32-bit int, so one more
// would overflow; -2147483648 is the smallest and has no positive counterpart. 9223372036854775000
// is 807 below the largest 64-bit integer, and 1e300 is far beyond a float's limit of about
// 3.4e38. Where a store is cut off, its content, secret included, must survive in a .bad file
// beside it, though the log may not show it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    testing::Values(
        BadInputCase{"ReminderRepeatingEveryZeroMs",
                     {Notifications("8", BadNotification(R"("fireTime":1000,"repeatInterval":0)"))},
                     "",
                     "scheduled notification 0 in",
                     "SECRET-N",
                     {"notifications.json", "KEEP-7"}},
        BadInputCase{"ReminderRepeatingBackwards",
                     {Notifications("8", BadNotification(R"("fireTime":1000,"repeatInterval":-60000)"))},
                     "",
                     "its repeat interval is not between",
                     "SECRET-N",
                     {"notifications.json", "KEEP-7"}},
        BadInputCase{"ReminderTimeNearTheEndOfTime",
                     {Notifications("8", BadNotification(R"("fireTime":9223372036854775000)"))},
                     "",
                     "a time is out of range",
                     "SECRET-N",
                     {"notifications.json", "KEEP-7"}},
        BadInputCase{"ReminderIdCounterAtIntMax",
                     {Notifications("2147483647")},
                     "",
                     "nextId in",
                     "",
                     {"notifications.json", "KEEP-7"}},
        BadInputCase{"ReminderChannelOfAnImportanceThatDoesNotExist",
                     {{"notifications.json", R"({"nextId":8,"channels":[{"id":"SECRET-C","importance":99},)" +
                                                 kChannel + R"(],"scheduled":[)" + kKeptNotification + "]}"}},
                     "",
                     "channel 0 in",
                     "SECRET-C",
                     {"notifications.json", "KEEP-7"}},
        BadInputCase{"ReminderStoreCutOff",
                     {{"notifications.json", R"({"scheduled":[{"title":"SECRET-N","text":)"}},
                     "",
                     "notifications.json is damaged (not valid JSON: syntax error at byte",
                     "SECRET-N",
                     {"notifications.json.bad", "SECRET-N"}},
        BadInputCase{"PrefsCutOffInsideTheAccount",
                     {Prefs(R"("KEY_ACCOUNT_INFO":{"type":"string","value":"{\"account\":\"SECRET-ACCOUNT)")},
                     "",
                     "prefs.json (not valid JSON: syntax error at byte",
                     "SECRET-ACCOUNT",
                     {"prefs.json.bad", "SECRET-ACCOUNT"}},
        BadInputCase{
            "PrefsEntryOfTheWrongType",
            {Prefs(R"("KEY_LOGIN_STATUS":{"type":"int","value":"SECRET-X"},)" + kKeptPrefEntry.text)},
            "",
            "\"KEY_LOGIN_STATUS\"",
            "SECRET-X",
            kKeptPrefs},
        BadInputCase{"DailyMinutesAtIntMin",
                     {Prefs(R"("KEY_DAILY_REMAINING_MINUTES_0":{"type":"int","value":-2147483648},)"
                            R"("KEY_DAILY_TRAINING_DATE_0":{"type":"string","value":")" +
                            TodayStamp() + R"("},)" + kKeptPrefEntry.text)},
                     "",
                     "KEY_DAILY_REMAINING_MINUTES_0",
                     "",
                     kKeptPrefs},
        BadInputCase{
            "PromptTimeBeyondAFloat",
            {Prefs(R"("KEY_GAME_PROMPT_TIME":{"type":"float","value":1e300},)" + kKeptPrefEntry.text)},
            "",
            "\"KEY_GAME_PROMPT_TIME\"",
            "",
            kKeptPrefs},
        BadInputCase{
            "SignInLinkThatIsNotJson",
            {},
            R"(pellora://?data={%22data%22:{%22account%22:%22a%22,%22password%22:%22SECRET-PW%22,,}})",
            "登入資料無法解析",
            "SECRET-PW",
            {}},
        BadInputCase{"TrainingLinkThatIsNotJson",
                     {},
                     R"(pellora.training://?data={"memberCode":"SECRET-CODE","account":"SECRET-ACCOUNT",)",
                     "訓練課程資料無法解析",
                     "SECRET-CODE",
                     {}},
        BadInputCase{
            "TrainingLinkWithTwentyThousandItems", {}, LongCourseLink(20000), "只保留前 200 個", "", {}}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

} // namespace
