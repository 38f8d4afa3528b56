/*
 * Runs the client's offline course request against a scripted backend, with a course file already
 * kept on disk, and checks which course is delivered. A request test writes the kept file first,
 * then scripts the course list and, where needed, the course file, and only then runs the request.
 * Deliveries are seen through one event handler, which notes a marker text planted in the course
 * JSON. The parameterised tests call the date check directly, with no request.
 */
#include "support/BackendFixture.h"
#include "support/LogCapture.h"

#include "core/SystemUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using support::FakeReply;
using ::testing::ElementsAre;

namespace {

std::string CourseFile(const std::string& marker, const std::string& lastDate) {
    // Marker and date go into the last element of the last root, behind an empty day list and days
    // from 2000. Code that looked at the first root, element or day would find another name or a
    // long past date.
    return R"([{"data":[{"app_name":"other-app","daily_training_list":[]}]},)"
           R"({"data":[{"app_name":"pellora","daily_training_list":[{"prescription_date":"2000-01-01"}]},)"
           R"({"app_name":")" +
           marker +
           R"(","daily_training_list":[{"prescription_date":"2000-01-01"},)"
           R"({"prescription_date":")" +
           lastDate + R"("}]}]}])";
}

class AICourse : public support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        requester_.OnGetOfflineCourseWithID.Add([this](const auto& list) {
            // Reads the name from the place where CourseFile puts its marker. back() needs at
            // least one root with one element.
            delivered.push_back(list ? list->back().data.back().app_name.value_or("") : "null");
        });
    }

    void Keep(const std::string& text) {
        WriteWithBom(PlayerFile(SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath(),
                                "DOWNLOADED_OFFLINE_COURSES"),
                     text);
    }

    void ReplyWithCourseList(const std::string& memberCode, const std::string& path) {
        // Another member stands first, so the client has to search for the current player's entry
        // instead of taking the first one.
        backend_.Script(PathOf("GET_AI_OFFLINE_COURSE"),
                        FakeReply::Json(R"({"data":[{"member_id":"1","member_code":"other"},)"
                                        R"({"member_id":"1024","member_code":")" +
                                        memberCode + R"(","course_csv_path":")" + path + R"("}]})"));
    }

    std::vector<std::string> delivered;
};

struct CurrencyCase {
    std::string name;
    std::string keptCourse;
    bool current;
};

class KeptCourseCurrency : public AICourse, public ::testing::WithParamInterface<CurrencyCase> {};

// "Now" is 2026-03-15 10:00; only the last day of the last element of the last root counts.
TEST_P(KeptCourseCurrency, IsCurrentUntilItsLastDayHasEnded) {
    Keep(GetParam().keptCourse);

    EXPECT_EQ(requester_.CheckDownloadedOfflineCourseCanBeUsed(), GetParam().current);
}

// At 10:00 on the 15th a course ending on the 14th is over, while one ending on the 15th still
// counts. An empty list, no days, an unreadable date and broken JSON all have to give false.
INSTANTIATE_TEST_SUITE_P(
    Table, KeptCourseCurrency,
    ::testing::Values(CurrencyCase{"Yesterday", CourseFile("kept", "2026-03-14"), false},
                      CurrencyCase{"Today", CourseFile("kept", "2026-03-15"), true},
                      CurrencyCase{"Tomorrow", CourseFile("kept", "2026-03-16"), true},
                      CurrencyCase{"EmptyList", "[]", false},
                      CurrencyCase{"NoDays",
                                   R"([{"data":[{"app_name":"pellora","daily_training_list":[]}]}])", false},
                      CurrencyCase{"UnparsableDate", CourseFile("kept", "15th of March"), false},
                      CurrencyCase{"DamagedFile", "[{", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AICourse, ACurrentKeptCourseIsDeliveredWithoutAskingTheServer) {
    Keep(CourseFile("kept", "2026-03-15"));

    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));

    EXPECT_THAT(delivered, ElementsAre("kept"));
    EXPECT_TRUE(backend_.requests().empty());
}

TEST_F(AICourse, TheCurrentPlayersCourseFileReplacesTheKeptOne) {
    Keep(CourseFile("kept", "2026-03-14"));
    ReplyWithCourseList(HeldMemberCode(), backend_.UrlOf("/courses/1024.json"));
    backend_.Script("/courses/1024.json", FakeReply::Json(CourseFile("fresh", "2026-03-21")));

    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));

    EXPECT_THAT(delivered, ElementsAre("fresh"));
    // The kept course ended on the 14th, so this holds only if the fresh one was stored in its
    // place.
    EXPECT_TRUE(requester_.CheckDownloadedOfflineCourseCanBeUsed());
}

TEST_F(AICourse, ACourseListWithoutTheCurrentPlayerDeliversTheKeptCourse) {
    Keep(CourseFile("kept", "2026-03-14"));
    // The entry still has member_id 1024; only the member code differs, so the match must depend
    // on the code.
    ReplyWithCourseList("somebody-else", backend_.UrlOf("/courses/1024.json"));

    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));

    EXPECT_THAT(delivered, ElementsAre("kept"));
    EXPECT_TRUE(backend_.RequestsTo("/courses/1024.json").empty());
}

TEST_F(AICourse, ACourseAddressThatIsNotHttpIsRefused) {
    Keep(CourseFile("kept", "2026-03-14"));
    // The entry does match the player, which leaves the scheme of the address as the only reason
    // to refuse it.
    ReplyWithCourseList(HeldMemberCode(), "file:///etc/passwd");
    support::LogCapture log;

    ASSERT_TRUE(Run(requester_.RequestToGetAIOfflineCourse()));

    EXPECT_THAT(delivered, ElementsAre("kept"));
    EXPECT_TRUE(log.HasError("http"));
}

} // namespace
