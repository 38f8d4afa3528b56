#include "framework/widgets/DeviceTypeChecker.h"
#include "screens/shell/buttons/TrainingRecordButtonEvent.h"
#include "screens/shell/home/MainMenuHandler.h"

#include "engine/render/HtmlColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using MainApplication::DeviceTypeChecker;
using MainApplication::MainMenu::V2::MainMenuHandler;

TEST(HomeRules, GreetingKeyCoversEveryMomentOfTheDay) {
    struct Case {
        int h, m, s;
        std::string_view key;
    };
    const std::vector<Case> cases{
        {0, 0, 2, MainMenuHandler::kGoodMorning},
        {5, 59, 59, MainMenuHandler::kGoodMorning},
        {8, 0, 2, MainMenuHandler::kGoodAfternoon},
        {15, 59, 59, MainMenuHandler::kGoodAfternoon},
        {16, 0, 2, MainMenuHandler::kGoodNight},
        {23, 59, 59, MainMenuHandler::kGoodNight},
        // Moments between the designed windows still get a greeting.
        {0, 0, 0, MainMenuHandler::kGoodMorning},
        {7, 0, 0, MainMenuHandler::kGoodMorning},
        {8, 0, 1, MainMenuHandler::kGoodMorning},
        {16, 0, 0, MainMenuHandler::kGoodAfternoon},
        {16, 0, 1, MainMenuHandler::kGoodAfternoon},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainMenuHandler::GreetingKeyAt(c.h, c.m, c.s), c.key) << c.h << ":" << c.m << ":" << c.s;
}

MainMenuHandler::CourseList Course(const std::vector<const char*>& difficulties) {
    auto list = std::make_shared<CoachCourseListJsonObject::Root>();
    for (const char* difficulty : difficulties) {
        auto item = std::make_shared<CoachCourseListJsonObject::Data>();
        item->difficulty = difficulty;
        list->data.push_back(item);
    }
    return list;
}

TEST(HomeRules, CourseLevelFromFourItemsOfOneDifficulty) {
    struct Case {
        std::vector<const char*> difficulties;
        int level;
    };
    const std::vector<Case> cases{
        {{"6", "6", "6", "6"}, 4},      {{"5", "5", "5", "5"}, 1}, {{"7", "7", "7"}, 1},
        {{"7", "7", "1", "7", "7"}, 5}, {{"3", "3", "3", "3"}, 3}, {{"2", "2", "2", "2"}, 2},
        {{"7", "7", "7", "7", "7"}, 1}, {{"4", "4", "4", "4"}, 1}, {{}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainMenuHandler::CourseLevel(Course(c.difficulties)), c.level);
    EXPECT_EQ(MainMenuHandler::CourseLevel(nullptr), 1);
}

TEST(HomeRules, RingFillStaysWithinTheRing) {
    struct Case {
        int goal, remaining;
        float fill;
    };
    const std::vector<Case> cases{{7, 7, 0},  {7, 0, 100}, {10, 5, 50}, {0, 0, 0},
                                  {-3, 1, 0}, {5, 9, 0},   {5, -2, 100}};
    for (const auto& c : cases) {
        const float fill = MainMenuHandler::RingFillValue(c.goal, c.remaining);
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_FLOAT_EQ(fill, c.fill) << c.goal << " / " << c.remaining;
    }
}

TEST(HomeRules, ComplexScoreIsTheMeanOfTheRadarValuesAboveZero) {
    const auto table = [](std::vector<engine::DataTable::Cell> radar) {
        engine::DataTable t;
        for (const char* column : {"項目", "反應力", "注意力", "協調力", "記憶力", "邏輯力", "認知力"})
            t.AddColumn(column);
        t.AddRow({"分數", "100", "100", "100", "100", "100", "100"});
        t.AddRow({"次數", "1", "1", "1", "1", "1", "1"});
        t.AddRow(std::move(radar));
        return t;
    };
    EXPECT_EQ(MainMenuHandler::ComplexScoreOf(table({"雷達", "10", "5", "20", "0", "8", "20"})), 7); // 23 / 3
    EXPECT_EQ(MainMenuHandler::ComplexScoreOf(table({"雷達", "0", "0", "9", "0", "0", "0"})), 0);
    EXPECT_EQ(MainMenuHandler::ComplexScoreOf(table({"雷達", "x", std::nullopt, "0", "12", "", "0"})), 12);
    EXPECT_EQ(MainMenuHandler::ComplexScoreOf(std::nullopt), 0);
}

TEST(HomeRules, StripIsTodayWithThreeDaysEitherSide) {
    const auto dates = MainMenuHandler::StripDates({2024, 3, 2, 9, 30, 0});
    const std::vector<std::pair<int, int>> expected{{2, 28}, {2, 29}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    std::string letters;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        EXPECT_EQ(std::make_pair(dates[i].month, dates[i].day), expected[i]);
        letters += MainMenuHandler::DayOfWeekLetter(dates[i]);
    }
    EXPECT_EQ(letters, "WTFSSMT"); // 2024-02-28 was a Wednesday
}

TEST(HomeRules, DaysSinceAStampCountWholeDays) {
    const engine::LocalDateTime now{2024, 5, 10, 0, 30, 0};
    EXPECT_EQ(MainMenuHandler::DaysSinceStamp("2024/05/09", now), 1);
    EXPECT_EQ(MainMenuHandler::DaysSinceStamp("2024/05/10", now), 0);
    EXPECT_EQ(MainMenuHandler::DaysSinceStamp("2024/05/03", now), 7);
    EXPECT_EQ(MainMenuHandler::DaysSinceStamp("2024/05/04", now), 6);
    EXPECT_EQ(MainMenuHandler::DaysSinceStamp("not a date", now), std::nullopt);
}

TEST(HomeRules, MemberProfileAddressCarriesTheIdAsOnePathSegment) {
    using Common::ButtonEvents::TrainingRecordButtonEvent;
    EXPECT_EQ(TrainingRecordButtonEvent::MemberProfileAddress("https://h/p", " 12 ", "tw"),
              "https://h/p/MTI/pellora/tw");
    EXPECT_EQ(TrainingRecordButtonEvent::MemberProfileAddress("https://h/p", "1234", "en"),
              "https://h/p/MTIzNA/pellora/en");
    // "??>" is "Pz8+" and "???" is "Pz8/" in Base64.
    EXPECT_EQ(TrainingRecordButtonEvent::MemberProfileAddress("https://h/p", "\?\?>\?\?\?", "jp"),
              "https://h/p/Pz8%2BPz8%2F/pellora/jp");
}

TEST(HomeRules, DeviceTypeFromTheAspectRatio) {
    struct Case {
        float w, h;
        DeviceTypeChecker::ENUM_Device_Type type;
    };
    using Type = DeviceTypeChecker::ENUM_Device_Type;
    const std::vector<Case> cases{{1080, 2340, Type::Phone},
                                  {1536, 2048, Type::Tablet},
                                  {2048, 1536, Type::Tablet},
                                  {1500, 1000, Type::Phone},
                                  {0, 0, Type::Tablet}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(c.w, c.h), c.type) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceTypeChecker::IsLandscape, c.type == Type::Tablet);
    }
    EXPECT_FLOAT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(300, 400, 100), 5);
    EXPECT_FLOAT_EQ(DeviceTypeChecker::DeviceDiagonalSizeInInches(300, 400, 0), 0);
}

TEST(HomeRules, HtmlColorTexts) {
    const auto amber = engine::render::HtmlColor::Parse("#FBB03B");
    ASSERT_TRUE(amber);
    EXPECT_FLOAT_EQ(amber->r, 251.0f / 255);
    EXPECT_FLOAT_EQ(amber->b, 59.0f / 255);
    EXPECT_FLOAT_EQ(engine::render::HtmlColor::Parse("#f00")->r, 1);
    EXPECT_FLOAT_EQ(engine::render::HtmlColor::Parse("#00000080")->a, 128.0f / 255);
    for (const char* bad : {"", "FBB03B", "#FBB03", "#GGGGGG", "#"})
        EXPECT_FALSE(engine::render::HtmlColor::Parse(bad)) << bad;
}

} // namespace
