/*
 * Runs six kinds of read request against fifteen server and network situations, 90 tests in all,
 * and checks what reaches the listeners and what stays in the cache file. A test seeds the cache
 * with data marked "cached", scripts the backend with data marked "fresh", runs the request and
 * compares. Usable() decides whether a reply counts, and both the expected cache bytes and the
 * expected deliveries follow from it. The cache is read between seeding and running, because those
 * bytes are what an unusable reply must leave behind.
 */
#include "support/BackendFixture.h"

#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"
#include "engine/storage/Utf8Bom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

using namespace std::chrono_literals;
using support::FakeReply;

namespace {

// Every read request of the client, each with its own reply form, cache file and fallback.
enum class Kind { PlayerList, Norm, CourseList, CourseFile, AppIdentifier, TrainingDays };

enum class Transport { Reply, Offline, Status500, TimeOut, Refused };

// The body matters only with Transport::Reply; the other rows leave it empty. The text "<valid>"
// is a placeholder that ReplyFor() swaps for a well-formed reply, since one row serves six
// different reply forms.
struct Case {
    std::string name;
    Transport transport = Transport::Reply;
    std::string body;
    // The reply rows leave this out and so run with a cache in place, which a bad reply could
    // overwrite.
    bool seeded = true;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"Empty", Transport::Reply, ""},
        {"Blank", Transport::Reply, "   "},
        {"Html", Transport::Reply, "<html><body>Service Unavailable</body></html>"},
        {"OpenBrace", Transport::Reply, "{"},
        {"Garbage", Transport::Reply, "{garbage}"},
        {"BlankArray", Transport::Reply, " [] "},
        {"Valid", Transport::Reply, "<valid>"},
        {"OfflineWithCache", Transport::Offline, "", true},
        {"OfflineWithoutCache", Transport::Offline, "", false},
        {"Status500WithCache", Transport::Status500, "", true},
        {"Status500WithoutCache", Transport::Status500, "", false},
        {"TimeOutWithCache", Transport::TimeOut, "", true},
        {"TimeOutWithoutCache", Transport::TimeOut, "", false},
        {"RefusedWithCache", Transport::Refused, "", true},
        {"RefusedWithoutCache", Transport::Refused, "", false},
    };
    return cases;
}

// Forms the first half of a test's name, as in Norm_TimeOutWithCache, so a result may hold only
// letters, digits and underscores and must differ between kinds.
std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::PlayerList:
        return "PlayerList";
    case Kind::Norm:
        return "Norm";
    case Kind::CourseList:
        return "CourseList";
    case Kind::CourseFile:
        return "CourseFile";
    case Kind::AppIdentifier:
        return "AppIdentifier";
    case Kind::TrainingDays:
        return "TrainingDays";
    }
    return "?";
}

constexpr const char* kCourseFilePath = "/course-file";
// Expected in the norm when neither a reply nor a cache supplies one, so it has to equal the
// message of the client's built-in norm.
constexpr const char* kDefaultNormMessage = "built-in default norm";

// The marker goes into app_name, the field the course listener in SetUp() reads. The outermost
// value is an array, unlike the other replies, which is why a bare [] is usable as a course file.
std::string CourseFileJson(const std::string& marker, const std::string& date) {
    return R"([{"data":[{"app_name":")" + marker + R"(","daily_training_list":[{"prescription_date":")" +
           date + R"(","daily_training_data":[]}]}]}])";
}

class ReadRequestTable : public support::BackendFixture,
                         public ::testing::WithParamInterface<std::tuple<Kind, Case>> {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The event brings no argument, so the listener reads the marker from the state; an empty
        // player list is noted as "null".
        configure_.OnPlayersUpdated.Add([this] {
            delivered.push_back(
                configure_.Players.empty() ? "null" : configure_.Players.front().member_id.value_or(""));
        });
        // Keeps three results apart: no list, an empty list and a filled one. Reading data.front()
        // needs at least one data entry, which CourseFileJson() writes.
        requester_.OnGetOfflineCourseWithID.Add([this](const auto& list) {
            if (!list)
                delivered.push_back("null");
            else
                delivered.push_back(list->empty() ? "[]" : list->front().data.front().app_name.value_or(""));
        });
        requester_.OnAppIdentifierJsonObjectUpdate.Add(
            [this](const auto& root) { delivered.push_back(root ? root->message.value_or("") : "null"); });
        requester_.OnDailyTrainingDataJsonObjectUpdate.Add(
            [this](const auto& root) { delivered.push_back(root ? root->message.value_or("") : "null"); });
        // Expected() has no case that yields "previous", so a norm request that leaves the state
        // untouched fails the test.
        TrainingNormJsonObject previous;
        previous.message = "previous";
        configure_.TrainingNorm = previous;
    }

    // The course file is fetched from the address named in the course list. Its refusal is
    // therefore built into that address, on a local port where no server is expected, and not set
    // up in Script().
    [[nodiscard]] std::string CourseFileUrl(Transport transport) const {
        return transport == Transport::Refused ? "http://127.0.0.1:1/course-file"
                                               : backend_.UrlOf(kCourseFilePath);
    }

    [[nodiscard]] std::string CourseListJson(const std::string& marker, Transport transport) const {
        return R"({"code":"200","message":")" + marker + R"(","data":[{"member_id":"1024","member_code":")" +
               HeldMemberCode() + R"(","course_csv_path":")" + CourseFileUrl(transport) + R"("}]})";
    }

    // For the course list the marker lands in message, which the course listener does not read.
    // What that kind delivers is the app_name of the course file scripted or kept beside it.
    [[nodiscard]] std::string ReplyJson(Kind kind, const std::string& marker, Transport transport) const {
        switch (kind) {
        case Kind::PlayerList:
            return R"({"data":[{"member_id":")" + marker + R"("}]})";
        case Kind::Norm:
            return R"({"code":"200","message":")" + marker + R"(","data":[{"age":"15","avg_score":"50"}]})";
        case Kind::CourseList:
            return CourseListJson(marker, transport);
        case Kind::CourseFile:
            return CourseFileJson(marker, "2026-03-15");
        case Kind::AppIdentifier:
        case Kind::TrainingDays:
            return R"({"code":"200","message":")" + marker + R"(","data":[]})";
        }
        return {};
    }

    // Both course kinds share a key because a single request fetches the list first and then the
    // file it names.
    [[nodiscard]] std::string Key(Kind kind) const {
        switch (kind) {
        case Kind::PlayerList:
            return "GetGroupUsersDataWithAccount";
        case Kind::Norm:
            return "GetTrainingNorm";
        case Kind::CourseList:
        case Kind::CourseFile:
            return "GET_AI_OFFLINE_COURSE";
        case Kind::AppIdentifier:
            return "GetAppIdentifier";
        case Kind::TrainingDays:
            return "GetAITrainingDay";
        }
        return {};
    }

    [[nodiscard]] std::filesystem::path OwnCache(Kind kind) const {
        switch (kind) {
        case Kind::PlayerList:
            return PlayerListCacheFile();
        case Kind::Norm:
            return PlayerFile(SystemUtility::TRAINING_NORM_JSONFilePath(), "bm05");
        case Kind::CourseList:
            return PlayerFile(SystemUtility::CSV_LIST_OFFLINE_COURSES_JSONFilePath(),
                              "CSV_LIST_OFFLINE_COURSE");
        case Kind::CourseFile:
            return KeptCourse();
        case Kind::AppIdentifier:
            return PlayerFile(SystemUtility::APP_IDENTIFIER_JSONFilePath(), "APP_IDENITIFY");
        case Kind::TrainingDays:
            return PlayerFile(SystemUtility::GET_ALL_AI_TRAINING_DAY_JSONFilePath(),
                              "GET_ALL_AI_TRAINING_DAY");
        }
        return {};
    }

    [[nodiscard]] std::filesystem::path KeptCourse() const {
        return PlayerFile(SystemUtility::DOWNLOADED_OFFLINE_COURSES_JSONFilePath(),
                          "DOWNLOADED_OFFLINE_COURSES");
    }

    [[nodiscard]] static bool IsCourse(Kind kind) {
        return kind == Kind::CourseList || kind == Kind::CourseFile;
    }

    void Seed(Kind kind, Transport transport) {
        // The kept course is out of date (yesterday), so the course list is asked for.
        if (IsCourse(kind)) WriteWithBom(KeptCourse(), CourseFileJson("cached", "2026-03-14"));
        // For the course file, OwnCache() is the kept course just written. Writing it again from
        // ReplyJson() would date it 2026-03-15 in place of 2026-03-14, and it would no longer be
        // out of date.
        if (kind != Kind::CourseFile) WriteWithBom(OwnCache(kind), ReplyJson(kind, "cached", transport));
    }

    [[nodiscard]] FakeReply ReplyFor(Kind kind, const Case& c) const {
        switch (c.transport) {
        case Transport::Status500:
            // The body is well formed, so the status alone has to make the client reject it.
            return FakeReply::Status(500, ReplyJson(kind, "fresh", c.transport));
        case Transport::TimeOut:
            // The delay must outlast the client's own time-out; with a shorter one this valid body
            // would arrive and count as fresh.
            return FakeReply::Delay(1500ms, FakeReply::Json(ReplyJson(kind, "fresh", c.transport)));
        default:
            break;
        }
        return FakeReply::Raw(c.body == "<valid>" ? ReplyJson(kind, "fresh", c.transport) : c.body);
    }

    void Script(Kind kind, const Case& c) {
        const bool atCourseFile = kind == Kind::CourseFile;
        // The list has to succeed here, or the request would not get as far as the course file
        // under test.
        if (atCourseFile)
            backend_.Script(PathOf(Key(kind)), FakeReply::Json(CourseListJson("fresh", c.transport)));
        // A usable list leads straight on to the file, so that needs a good reply too; its
        // app_name gives the "fresh" that Expected() asks for.
        if (kind == Kind::CourseList)
            backend_.Script(kCourseFilePath, FakeReply::Json(CourseFileJson("fresh", "2026-03-15")));
        if (c.transport == Transport::Refused && !atCourseFile) RefuseConnectionsTo(Key(kind));
        backend_.Script(atCourseFile ? kCourseFilePath : PathOf(Key(kind)), ReplyFor(kind, c));
        if (c.transport != Transport::Offline) return;
        if (!atCourseFile) return SetOnline(false);
        // Offline for the course file only: the course list has gone out by then.
        engine().AddFrameHook(engine::FramePhase::Input, [this] {
            if (!backend_.RequestsTo(PathOf("GET_AI_OFFLINE_COURSE")).empty()) SetOnline(false);
        });
    }

    engine::Routine Request(Kind kind) {
        switch (kind) {
        case Kind::PlayerList:
            return requester_.RequestToGetPlayersDataWithAccount();
        case Kind::Norm:
            // The same "bm05" names the cache file in OwnCache() and is the training_type checked
            // at the end of the test; change all three together.
            return requester_.POST_GetTrainingNorm("bm05");
        case Kind::CourseList:
        case Kind::CourseFile:
            return requester_.RequestToGetAIOfflineCourse();
        case Kind::AppIdentifier:
            return requester_.RequestToGetAppIdentifier();
        case Kind::TrainingDays:
            return requester_.RequestToGetAITrainingDayForAll();
        }
        return {};
    }

    // The blank-padded [] parses as JSON for each kind, but only the course file has an array at
    // the top; the others expect an object and must treat it as unusable.
    [[nodiscard]] bool Usable(Kind kind, const Case& c) const {
        if (c.transport != Transport::Reply) return false;
        return c.body == "<valid>" || (kind == Kind::CourseFile && c.body == " [] ");
    }

    // What the request hands on: a marker per event (or the norm left in the state).
    [[nodiscard]] std::vector<std::string> Expected(Kind kind, const Case& c) const {
        // Without a cache only the norm has something to fall back on. For example, Norm with
        // TimeOutWithoutCache gives the built-in message, while TrainingDays with the same case
        // gives "null".
        const std::string fallback =
            c.seeded ? "cached" : (kind == Kind::Norm ? kDefaultNormMessage : "null");
        if (Usable(kind, c)) return {c.body == " [] " ? "[]" : "fresh"};
        // With nothing kept, no empty list that would pass for an account without players: the error
        // board or the sign-in's message.
        if (kind == Kind::PlayerList)
            return c.seeded ? std::vector<std::string>{fallback} : std::vector<std::string>{};
        // A success reply that is not usable: the companion-app data keep what they showed; the norm and
        // the course take the path of a failed request.
        if (c.transport == Transport::Reply && (kind == Kind::AppIdentifier || kind == Kind::TrainingDays))
            return {};
        return {fallback};
    }

    // No listener is set for the norm, so its result is read from the state. "unset" matches no
    // expected value and makes a missing norm fail.
    [[nodiscard]] std::vector<std::string> Observed(Kind kind) const {
        if (kind != Kind::Norm) return delivered;
        return {configure_.TrainingNorm ? configure_.TrainingNorm->message.value_or("") : "unset"};
    }

    // Holds one marker per event in order of arrival. The whole vector is compared, so an event
    // raised twice fails as well as a missing one.
    std::vector<std::string> delivered;
};

TEST_P(ReadRequestTable, CacheChangesOnlyOnAUsableReplyAndTheFallbackDeliversAsSpecified) {
    const auto& [kind, c] = GetParam();
    if (c.seeded) Seed(kind, c.transport);
    const std::string cacheBefore = Bytes(OwnCache(kind));
    Script(kind, c);

    ASSERT_TRUE(Run(Request(kind)));

    // A usable reply is stored as received behind a byte order mark, not written anew from the
    // parsed data: for the course file " [] " keeps its blanks. ReplyFor() builds the same text a
    // second time, so it must stay free of changing values.
    const std::string expectedCache =
        Usable(kind, c) ? engine::Utf8Bom::Prepend(ReplyFor(kind, c).body) : cacheBefore;
    EXPECT_EQ(Bytes(OwnCache(kind)), expectedCache);
    EXPECT_EQ(Observed(kind), Expected(kind, c));
    // The scripted norm replies carry no training_type, so the client has to fill it in itself.
    if (kind == Kind::Norm) {
        EXPECT_EQ(configure_.TrainingNorm->training_type, "bm05");
    }
}

// The name generator joins kind and case name, which keeps the 90 names distinct as long as the
// case names differ.
INSTANTIATE_TEST_SUITE_P(
    AllReadRequests, ReadRequestTable,
    ::testing::Combine(::testing::Values(Kind::PlayerList, Kind::Norm, Kind::CourseList, Kind::CourseFile,
                                         Kind::AppIdentifier, Kind::TrainingDays),
                       ::testing::ValuesIn(Cases())),
    [](const auto& info) { return KindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

} // namespace
