/*
 * Pins down the exact form each backend request sends: path, method, field names, values and
 * order. A table pairs each request with the fields it must produce, and one parameterized test
 * runs every row against a backend whose reply leads to no further request. The fixture first
 * stores one known session in memory and on disk, so requests that take no arguments still have
 * predictable values. A separate test follows the course list to the file it points at.
 */
#include "support/BackendFixture.h"

#include "core/SystemUtility.h"

#include "engine/data/JsonRecord.h"
#include "engine/net/FormEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using support::FakeReply;
using Pairs = support::RecordedRequest::Pairs;

namespace {

// The editor's player: every field as held, the name enciphered.
Player Edited() {
    // The request and the expected fields each build their own copy through this function, so the
    // comparison relies on the encoding giving the same text for the same input.
    Player player = support::BackendFixture::MakePlayer("2048");
    player.name = SystemUtility::QuelmarEncode("陳美麗");
    player.member_code = SystemUtility::QuelmarEncode("M2048");
    player.sex = "0";
    player.birthday = "1948-07-01";
    player.height = "152";
    player.weight = "48";
    return player;
}

// The flag of the operation being asked for is "false" and the other two are "true", so an insert
// sends false, true, true. The name goes out enciphered, just as the player holds it, but the
// member code is expected in plain text: "M2048" for update and delete, and empty for an insert
// even though the edited player has a code.
Pairs EditFields(const std::string& memberCode, const char* ins, const char* upd, const char* del) {
    const Player player = Edited();
    return {{"app_name", "pellora"},
            {"account", support::BackendFixture::HeldAccount()},
            {"member_name", *player.name},
            {"sex", "0"},
            {"birthday", "1948-07-01"},
            {"height", "152"},
            {"weight", "48"},
            {"member_code", memberCode},
            {"ins_upload", ins},
            {"upd_upload", upd},
            {"del_upload", del}};
}

class RequestForm : public support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The session is placed both in the configuration and in a record file, because the upload
        // reads its records from disk while other requests have only the configuration to go by.
        configure_.LastGamePlayedData = Session();
        WriteWithBom(PlayerFile(SystemUtility::TRAINING_JSONFilePath(), "20260315095812"),
                     engine::json::ToJsonText(Session()));
    }

    static GamePlayedDataJsonObject Session() {
        GamePlayedDataJsonObject record;
        record.local_file_name = "20260315095812";
        record.training_type = "bm05";
        record.training_date = "2026-03-15 09:56:12";
        // Whole numbers lose their decimals on the way out: 120.0f is expected in the form as
        // "120".
        record.training_time = 120.0f;
        record.total_number = 12;
        record.answer_number = 9;
        record.fraction = 0;
        record.difficulty = 3;
        record.ans_levelString = "1, 22, 1";
        record.ans_timeString = "1, 1.51, 0.752, 1.25";
        return record;
    }
};

// One row of the table. The name becomes part of the test name, so it must be unique and made of
// letters and digits, and the key is turned into the request path by PathOf. Both the request and
// the fields are functions, so they run inside the test, after SetUp has prepared the values they
// read.
struct FormCase {
    std::string name;
    std::string key;
    std::function<engine::Routine(Common::NetworkSourceRequesterScriptableObject&)> request;
    std::function<Pairs()> fields;
};

class EveryRequestForm : public RequestForm, public ::testing::WithParamInterface<FormCase> {};

TEST_P(EveryRequestForm, SendsExactlyTheFieldsInOrder) {
    const auto& c = GetParam();
    // A reply no request acts on, so only the one request goes out.
    backend_.SetDefault(FakeReply::Raw("<html></html>"));

    ASSERT_TRUE(Run(c.request(requester_)));

    const auto sent = backend_.RequestsTo(PathOf(c.key));
    // Stops here unless exactly one request arrived, since the checks below read the first entry.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().method, "POST");
    const Pairs expected = c.fields();
    EXPECT_EQ(sent.front().fields, expected);
    // Base64 values travel percent-encoded, so their "+", "/" and "=" survive.
    EXPECT_EQ(sent.front().body, engine::net::FormEncoder::Encode(expected));
    // A bare "+" in a form body is read back as a space, which would corrupt a Base64 value. The
    // loop therefore checks that no value with these characters appears in the body unescaped.
    for (const auto& [name, value] : expected) {
        if (value.find_first_of("+/=") != std::string::npos) {
            EXPECT_EQ(sent.front().body.find(value), std::string::npos) << name;
        }
    }
}

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. A new request is covered by adding a row here.
const std::vector<FormCase>& FormCases() {
    using Requester = Common::NetworkSourceRequesterScriptableObject;
    static const std::vector<FormCase> cases = {
        {"PlayerList", "GetGroupUsersDataWithAccount",
         [](Requester& r) { return r.RequestToGetPlayersDataWithAccount(); },
         [] {
             return Pairs{{"app_name", "pellora"}, {"account", support::BackendFixture::HeldAccount()}};
         }},
        {"InsertPlayer", "EditMember", [](Requester& r) { return r.POST_EditInsertPlayerData(Edited()); },
         [] { return EditFields("", "false", "true", "true"); }},
        {"UpdatePlayer", "EditMember", [](Requester& r) { return r.POST_EditUpdatePlayerData(Edited()); },
         [] { return EditFields("M2048", "true", "false", "true"); }},
        {"DeletePlayer", "EditMember", [](Requester& r) { return r.POST_EditDeletePlayerData(Edited()); },
         [] { return EditFields("M2048", "true", "true", "false"); }},
        {"UploadRecord", "SetTrainingRecords",
         [](Requester& r) { return r.RequestToReUploadGameDataToServer(); },
         [] {
             // Several form names differ from the record's own: the member code travels as email,
             // ans_levelString as ans_level and ans_timeString as ans_time. The local file name is
             // not sent.
             return Pairs{{"app_name", "pellora"},
                          {"email", support::BackendFixture::HeldMemberCode()},
                          {"training_type", "bm05"},
                          {"training_date", "2026-03-15 09:56:12"},
                          {"training_time", "120"},
                          {"total_number", "12"},
                          {"answer_number", "9"},
                          {"fraction", "0"},
                          {"difficulty", "3"},
                          {"ans_level", "1, 22, 1"},
                          {"ans_time", "1, 1.51, 0.752, 1.25"}};
         }},
        {"TrainingNorm", "GetTrainingNorm", [](Requester& r) { return r.POST_GetTrainingNorm("bm05"); },
         [] {
             // This request names the app under device, where the others that name it use
             // app_name.
             return Pairs{{"training_type", "bm05"}, {"device", "pellora"}};
         }},
        {"CourseList", "GET_AI_OFFLINE_COURSE", [](Requester& r) { return r.RequestToGetAIOfflineCourse(); },
         [] {
             return Pairs{
                 {"account", "player-account"}, {"app_name", "pellora"}, {"start_date", "2026-03-15"}};
         }},
        {"TrainingDay", "SetAITrainingDay", [](Requester& r) { return r.POST_SetAITrainingDay(); },
         [] {
             // The call takes no game, so bm05 has to come from the session that SetUp stored.
             return Pairs{{"email", support::BackendFixture::HeldMemberCode()},
                          {"app_name", "pellora"},
                          {"training_type", "bm05"}};
         }},
        {"AppIdentifier", "GetAppIdentifier", [](Requester& r) { return r.RequestToGetAppIdentifier(); },
         [] {
             // The timestamps field has no value but must still be sent, as the comparison covers
             // empty fields too.
             return Pairs{{"platform", "android"}, {"timestamps", ""}};
         }},
        {"TrainingDaysOfAllApps", "GetAITrainingDay",
         [](Requester& r) { return r.RequestToGetAITrainingDayForAll(); },
         [] {
             return Pairs{{"email", support::BackendFixture::HeldMemberCode()}, {"app_name", "all"}};
         }},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryRequest, EveryRequestForm, ::testing::ValuesIn(FormCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(RequestForm, TheCourseFileIsAPlainGetOfTheAddressInTheReply) {
    // The row carries the held member code, so it belongs to the current player, and its path
    // points back at the same fake backend. That makes the second request visible to the test as
    // well.
    backend_.Script(PathOf("GET_AI_OFFLINE_COURSE"),
                    FakeReply::Json(R"({"data":[{"member_code":")" + HeldMemberCode() +
                                    R"(","course_csv_path":")" + backend_.UrlOf("/files/course.json") +
                                    R"("}]})"));
    backend_.Script("/files/course.json", FakeReply::Json("[]"));

    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));

    const auto fetched = backend_.RequestsTo("/files/course.json");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched.front().method, "GET");
    EXPECT_TRUE(fetched.front().body.empty());
}

} // namespace
