/*
 * Pins down the JSON text of the records and how they read back. Records are built in code,
 * written with ToJsonText and compared character by character, or parsed from a literal reply with
 * Parse, whose result is empty when the text does not fit. Text fields can be empty of any value,
 * so a missing key, an empty text and a filled one stay three different things. Key names, their
 * order and the type of a field are all part of what is checked, so renaming or moving a field
 * changes the results here.
 */
#include "core/AccountInfoJsonObject.h"
#include "core/AppIdentifierJsonObject.h"
#include "core/CoachCourseListJsonObject.h"
#include "core/CompleteDateJsonObject.h"
#include "core/DailyTrainingDataJsonObject.h"
#include "core/GamePlayedDataJsonObject.h"
#include "core/OfflineCourseJsonObject.h"
#include "core/OfflineCsvPathCourseJsonObject.h"
#include "core/PlayerDataJsonObject.h"
#include "core/TrainingNormJsonObject.h"

#include "engine/data/JsonRecord.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::json::Parse;
using engine::json::ToJsonText;

// The records have no common type, so a case holds a function that builds its record and returns
// the text, next to the name shown on failure.
struct EmptyFormCase {
    const char* record;
    std::function<std::string()> write;
    const char* json;
};

// A fresh record shows every key in declaration order, with null texts and empty lists.
TEST(RecordsJsonTest, FreshRecordsWriteEveryKeyInDeclarationOrder) {
    // Several lists below hold one blank element, because an empty list would write [] and leave
    // the keys of its items unchecked. Numbers and bools start as 0, 0.0 and false, not null.
    const EmptyFormCase cases[] = {
        {"Player", [] { return ToJsonText(Player{}); },
         R"({"account":null,"area_name":null,"member_code":null,"name":null,"member_id":null,"birthday":null,)"
         R"("sex":null,"height":null,"weight":null,"fraction":null,"member_status":null,"area_member_id":null})"},
        {"MemberStatus", [] { return ToJsonText(MemberStatus{{Subject{}}}); },
         R"({"subject":[{"app_name":null,"is_finish":null}]})"},
        {"AccountInfoJsonObject", [] { return ToJsonText(AccountInfoJsonObject{AccountInfo{}}); },
         R"({"data":{"account":null,"name":null,"password":null,"community_id":null}})"},
        {"PlayerDataJsonObject", [] { return ToJsonText(PlayerDataJsonObject{}); }, R"({"data":[]})"},
        {"GamePlayedDataJsonObject", [] { return ToJsonText(GamePlayedDataJsonObject{}); },
         R"({"local_file_name":null,"training_ability_type":0,"maximum_score":0,"member_id":null,)"
         R"("training_type":null,"training_date":null,"training_time":0.0,"total_number":0,"answer_number":0,)"
         R"("fraction":0,"difficulty":0,"ans_levelString":null,"ans_timeString":null})"},
        {"CompleteDateJsonObject", [] { return ToJsonText(CompleteDateJsonObject::Root{{{}}}); },
         R"({"Elements":[{"Status":false,"CompleteDate":null}]})"},
        {"CoachCourseListJsonObject",
         [] {
             CoachCourseListJsonObject::Root root;
             // The items are shared pointers, so an object has to be made for the keys of an item
             // to appear.
             root.data.push_back(std::make_shared<CoachCourseListJsonObject::Data>());
             return ToJsonText(root);
         },
         R"({"count":null,"account":null,"memberCode":null,"data":[{"trainingType":null,"trainingTime":null,)"
         R"("difficulty":null,"isFinished":null,"isAI":false}]})"},
        {"OfflineCourseJsonObject",
         [] {
             // The first two braces leave code and message empty; the last puts one blank element
             // into the list.
             return ToJsonText(OfflineCourseJsonObject::Root{{}, {}, {{}}});
         },
         R"({"code":null,"message":null,"data":[{"member_id":null,"member_code":null,"course_csv_path":null}]})"},
        {"OfflineCsvPathCourseJsonObject",
         [] {
             OfflineCsvPathCourseJsonObject::DailyList day;
             day.daily_training_data.emplace_back();
             OfflineCsvPathCourseJsonObject::Element element;
             element.daily_training_list.push_back(day);
             return ToJsonText(OfflineCsvPathCourseJsonObject::Root{{element}});
         },
         R"({"data":[{"app_name":null,"daily_training_list":[{"prescription_date":null,"daily_training_data":)"
         R"([{"training_type":null,"training_time":null,"difficulty":null,"isFinished":null}]}]}]})"},
        {"DailyTrainingDataJsonObject",
         [] {
             // The items here write trainingType and trainingTime, while the offline course list
             // above writes training_type and training_time, so the two item types cannot stand in
             // for each other.
             DailyTrainingDataJsonObject::Element element;
             element.daily_training_data.emplace_back();
             return ToJsonText(DailyTrainingDataJsonObject::Root{{}, {}, {element}});
         },
         R"({"code":null,"message":null,"data":[{"app_name":null,"daily_training_data":[{"trainingType":null,)"
         R"("trainingTime":null,"difficulty":null,"isFinished":null}]}]})"},
        {"AppIdentifierJsonObject",
         [] {
             return ToJsonText(AppIdentifierJsonObject::Root{{}, {}, {{}}});
         },
         R"({"code":null,"message":null,"data":[{"app_name":null,"app_identifier":null,"course_beginning":null,)"
         R"("store_url":null,"is_enable":null,"timestamps":null}]})"},
        {"TrainingNormJsonObject",
         [] {
             return ToJsonText(TrainingNormJsonObject{{}, {}, {}, {{}}});
         },
         R"({"training_type":null,"code":null,"message":null,"data":[{"age":null,"norm_p10":null,"norm_p30":null,)"
         R"("norm_p50":null,"norm_p70":null,"norm_p90":null,"avg_score":null}]})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.write(), c.json) << c.record;
    }
}

TEST(RecordsJsonTest, SessionRecordWritesTheAbilityAsANumberAndReadsBack) {
    GamePlayedDataJsonObject session;
    session.local_file_name = "20260315100000";
    session.training_ability_type = SystemUtility::TrainingAbilityType::Memory;
    session.maximum_score = 300;
    session.member_id = "1024";
    session.training_type = "bm10";
    session.training_date = "2026-03-15 09:58:00";
    session.training_time = 120.0f;
    session.total_number = 8;
    session.answer_number = 6;
    session.fraction = 60;
    session.difficulty = 2;
    session.ans_levelString = "1_4_3,2_4_3";
    session.ans_timeString = "";

    const std::string text = ToJsonText(session);
    // Memory is written as the number 4, so renumbering the enum would change the meaning of
    // stored sessions. The time keeps a decimal point, 120.0, and the empty ans_timeString stays
    // an empty text.
    EXPECT_EQ(text,
              R"({"local_file_name":"20260315100000","training_ability_type":4,"maximum_score":300,)"
              R"("member_id":"1024","training_type":"bm10","training_date":"2026-03-15 09:58:00",)"
              R"("training_time":120.0,"total_number":8,"answer_number":6,"fraction":60,"difficulty":2,)"
              R"("ans_levelString":"1_4_3,2_4_3","ans_timeString":""})");

    const auto back = Parse<GamePlayedDataJsonObject>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->training_ability_type, SystemUtility::TrainingAbilityType::Memory);
    EXPECT_EQ(back->training_time, 120.0f);
    EXPECT_EQ(back->ans_timeString, std::optional<std::string>(""));
    // Writing the parsed record again must give the same text, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(ToJsonText(*back), text);
}

TEST(RecordsJsonTest, RepliesReadInAnyKeyOrderWithMissingAndUnknownKeys) {
    // Here data comes before code, extra and unknown belong to no field, and message and
    // training_type are absent. Keys are matched by name, and what is absent stays empty.
    const auto norm = Parse<TrainingNormJsonObject>(
        R"({"extra":{"deep":[1,2]},"data":[{"norm_p90":"88","age":"3","unknown":true}],"code":"200"})");
    ASSERT_TRUE(norm);
    EXPECT_EQ(norm->code, std::optional<std::string>("200"));
    EXPECT_EQ(norm->message, std::nullopt);
    EXPECT_EQ(norm->training_type, std::nullopt);
    ASSERT_EQ(norm->data.size(), 1u);
    EXPECT_EQ(norm->data[0].age, std::optional<std::string>("3"));
    EXPECT_EQ(norm->data[0].norm_p90, std::optional<std::string>("88"));
    EXPECT_EQ(norm->data[0].norm_p10, std::nullopt);

    // A null list reads as an empty one, so callers can loop over data without asking first.
    const auto empty = Parse<OfflineCourseJsonObject::Root>(R"({"code":"500","data":null})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data.empty());
}

TEST(RecordsJsonTest, NumbersAndBoolsSentForTextKeepTheirLiteralText) {
    // Some text fields are sent as a number or bool and keep the literal as written: 1024 becomes
    // "1024", 165.5 becomes "165.5" and false becomes "false", not "0". The empty name remains a
    // present value, unlike the absent account.
    const auto list = Parse<PlayerDataJsonObject>(
        R"({"data":[{"member_id":1024,"sex":1,"height":165.5,"weight":"60","fraction":false,"name":"",)"
        R"("member_status":{"subject":[{"app_name":"pellora","is_finish":0}]}}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->data.size(), 1u);
    const Player& player = list->data[0];
    EXPECT_EQ(player.member_id, std::optional<std::string>("1024"));
    EXPECT_EQ(player.sex, std::optional<std::string>("1"));
    EXPECT_EQ(player.height, std::optional<std::string>("165.5"));
    EXPECT_EQ(player.weight, std::optional<std::string>("60"));
    EXPECT_EQ(player.fraction, std::optional<std::string>("false"));
    EXPECT_EQ(player.name, std::optional<std::string>(""));
    EXPECT_EQ(player.account, std::nullopt);
    ASSERT_TRUE(player.member_status);
    ASSERT_EQ(player.member_status->subject.size(), 1u);
    EXPECT_EQ(player.member_status->subject[0].is_finish, std::optional<std::string>("0"));
}

// The leniency of the test above goes one way, towards text. A word for the number fraction, an
// object where a list belongs, a text for the bool isAI and JSON that breaks off each make the
// whole parse fail with an empty result instead of an exception.
TEST(RecordsJsonTest, WrongTypesAreRefusedWithoutThrowing) {
    EXPECT_FALSE(Parse<GamePlayedDataJsonObject>(R"({"fraction":"many"})"));
    EXPECT_FALSE(Parse<PlayerDataJsonObject>(R"({"data":{"member_id":"1"}})"));
    EXPECT_FALSE(Parse<CoachCourseListJsonObject::Root>(R"({"data":[{"isAI":"yes"}]})"));
    EXPECT_FALSE(Parse<Player>("{\"name\":"));
}

// Copying a Player copies the pointer and not the status behind it, so a change to the status made
// through one copy is seen through the other.
TEST(RecordsJsonTest, CopiedPlayerSharesItsMemberStatus) {
    Player original;
    original.name = "enciphered";
    original.member_status = std::make_shared<MemberStatus>();
    const Player copy(original);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_EQ(copy.member_status.get(), original.member_status.get());
}

TEST(RecordsJsonTest, CourseFileIsAnArrayOfRoots) {
    const auto file = Parse<std::vector<OfflineCsvPathCourseJsonObject::Root>>(
        R"([{"data":[{"app_name":"pellora","daily_training_list":[{"prescription_date":"2026-03-15",)"
        R"("daily_training_data":[{"training_type":"bm03","training_time":5,"difficulty":"2","isFinished":"0"}]}]}]}])");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->size(), 1u);
    // Unlike [], at() throws when an element is missing, so a short list fails the test instead of
    // reading past its end.
    const auto& day = (*file)[0].data.at(0).daily_training_list.at(0);
    EXPECT_EQ(day.prescription_date, std::optional<std::string>("2026-03-15"));
    EXPECT_EQ(day.daily_training_data.at(0).training_time, std::optional<std::string>("5"));
}

TEST(RecordsJsonTest, CourseItemsReadBackAsSharedObjects) {
    const auto course = Parse<CoachCourseListJsonObject::Root>(
        R"({"count":"2","account":"","memberCode":"","data":[{"trainingType":"bm01","trainingTime":"3",)"
        R"("difficulty":"1","isFinished":"0","isAI":true},{"trainingType":"bm02","isFinished":"1"}]})");
    ASSERT_TRUE(course);
    ASSERT_EQ(course->data.size(), 2u);
    ASSERT_TRUE(course->data[0] && course->data[1]);
    EXPECT_TRUE(course->data[0]->isAI);
    EXPECT_FALSE(course->data[1]->isAI);

    // Holding an item shares it with the list: finishing it through held changes what the list
    // shows.
    const auto held = course->data[0];
    held->isFinished = "1";
    EXPECT_EQ(course->data[0]->isFinished, std::optional<std::string>("1"));
}

TEST(RecordsJsonTest, KeptAccountDropsThePasswordOfTheSignInJson) {
    const auto signIn = Parse<AccountInfoJsonObject>(
        R"({"data":{"account":"Q2lwaGVy","name":"Group","password":"secret","community_id":"12"}})");
    ASSERT_TRUE(signIn && signIn->data);
    EXPECT_EQ(signIn->data->password, std::optional<std::string>("secret"));

    // The key is still written, with null, so the kept form has the same four keys as the sign-in
    // reply. Reading null back gives no password at all.
    const std::string kept = ToJsonText(signIn->data->WithoutPassword());
    EXPECT_EQ(kept, R"({"account":"Q2lwaGVy","name":"Group","password":null,"community_id":"12"})");
    const auto back = Parse<AccountInfo>(kept);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->password, std::nullopt);
    EXPECT_EQ(back->account, std::optional<std::string>("Q2lwaGVy"));
}

} // namespace
