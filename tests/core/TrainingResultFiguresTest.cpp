/*
 * Checks the figures shown after a training: the level letter, the radar gauges, the complex score
 * and brain age, the previous score and the percentages. The report-based tests do not write their
 * tables by hand: Session makes one played game, ReportOf folds the games into a CSV report, and
 * the area read back from that report goes to TrainingResultFigures. AbilityTable builds a table
 * directly where a test needs cell texts such as nan or 1e40. Norm and the fixed kToday give the
 * level tests known averages and ages.
 */
#include "core/TrainingResultFigures.h"

#include "core/CsvTrainingReport.h"
#include "core/SystemUtility.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Games::Common::TrainingResultFigures;
using Ability = SystemUtility::TrainingAbilityType;

// Passed in as the current day, so the ages in the cases do not move with the clock. Someone born
// on 1978-06-01 is 47 here, because the birthday in June has not come by 15 March: 2026 - 1978 -
// 1.
const engine::LocalDateTime kToday{2026, 3, 15};

TrainingNormJsonObject Norm() {
    TrainingNormJsonObject norm;
    norm.training_type = "bm05";
    const auto row = [](const char* age, const char* average) {
        TrainingNormJsonObjectElement element;
        element.age = age;
        element.avg_score = average;
        return element;
    };
    // The age is a bracket index as text, five years to a bracket, so row 9 serves ages 45 to 49.
    // Bracket 10 has no row and bracket 12 an average that is not a number, which gives the level
    // tests both ways of lacking an average.
    norm.data = {row("0", "30"), row("9", "50"), row("12", "fifty"), row("20", "80")};
    return norm;
}

struct LevelCase {
    const char* what;
    std::optional<std::string> birthday;
    int score;
    std::string letter;
};

TEST(TrainingResultFigures, GetLevelGradesAgainstTheAverageOfTheAgeBracket) {
    // Reaching the average gives A, one point less gives C. The dash cases with a score of 1000
    // would be far above an average, so the dash must come from the missing figure. 1973-06-01 is
    // age 52 and bracket 10; 1963-06-01 is age 62 and bracket 12.
    const LevelCase cases[] = {
        {"age 47, at the average", "1978-06-01", 50, "A"},
        {"age 47, one below", "1978-06-01", 49, "C"},
        {"age 120 clamps to bracket 20", "1905-06-01", 80, "A"},
        {"age 120, one below", "1905-06-01", 79, "C"},
        {"a future birthday is bracket 0", "2030-01-01", 30, "A"},
        {"no row for bracket 10", "1973-06-01", 1000, "-"},
        {"an average that is no whole number", "1963-06-01", 1000, "-"},
        {"an unreadable birthday", "someday", 1000, "-"},
        {"no birthday", std::nullopt, 1000, "-"},
        {"a guest's empty birthday", "", 1000, "-"},
    };
    const auto norm = Norm();
    for (const auto& c : cases)
        EXPECT_EQ(TrainingResultFigures::GetLevel(c.score, norm, c.birthday, kToday), c.letter) << c.what;
    // Score and birthday are those of the first case, which gives A, so the absent norm alone
    // turns the result into a dash.
    EXPECT_EQ(TrainingResultFigures::GetLevel(50, std::nullopt, "1978-06-01", kToday), "-") << "no norm";
}

TEST(TrainingResultFigures, OnlyAnUnreadableBirthdayIsLoggedAsAnError) {
    support::LogCapture log;
    (void)TrainingResultFigures::GetLevel(50, Norm(), "", kToday);
    (void)TrainingResultFigures::GetLevel(50, Norm(), std::nullopt, kToday);
    // Checked before the unreadable birthday is tried, because that error begins with the same two
    // characters and would be found here too.
    EXPECT_FALSE(log.HasError("生日")) << "a guest has no birthday, which is no fault";
    (void)TrainingResultFigures::GetLevel(50, Norm(), "someday", kToday);
    EXPECT_TRUE(log.HasError("生日無法讀取"));
}

TEST(TrainingResultFigures, AgeBracketIsAFifthOfTheAgeWithinZeroToTwenty) {
    // The division cuts: 47 / 5 gives 9 and 99 / 5 gives 19. 104 reaches 20 by itself, while 120
    // would give 24 and is held at 20.
    const std::pair<int, int> cases[] = {{47, 9},  {120, 20}, {104, 20}, {100, 20},
                                         {99, 19}, {5, 1},    {4, 0},    {-3, 0}};
    for (const auto& [age, bracket] : cases)
        EXPECT_EQ(TrainingResultFigures::AgeBracket(age), bracket) << age;
    // This index has no upper limit at 20: 120 / 5 stays 24, where AgeBracket gives 20.
    EXPECT_EQ(TrainingResultFigures::GerAgeRangeIndex(120), 24);
}

Player ReportPlayer() {
    Player player;
    player.member_id = "7";
    player.name = SystemUtility::QuelmarEncode("王小明");
    player.area_name = SystemUtility::QuelmarEncode("大安社區");
    player.birthday = "1950-03-15";
    return player;
}

// fraction is the score reached out of maximum, so 50 of 100 becomes 10 on the radar's scale of
// 20. All sessions carry the same date and time, so the history test relies on their order and not
// on their times.
GamePlayedDataJsonObject Session(const std::string& tag, Ability ability, int fraction, int maximum = 100) {
    GamePlayedDataJsonObject session;
    session.training_type = tag;
    session.training_ability_type = ability;
    session.fraction = fraction;
    session.maximum_score = maximum;
    session.training_date = "2026-03-15 09:00:00";
    return session;
}

// Each report is the base for the next, starting from an empty text, so the last session of the
// vector is the one saved last.
std::string ReportOf(const std::vector<GamePlayedDataJsonObject>& sessions) {
    std::string report;
    for (const auto& session : sessions)
        report = CsvTrainingReport::Rebuild(report, ReportPlayer(), session);
    return report;
}

TEST(TrainingResultFigures, AbilitiesFromTheReportGiveGaugesComplexScoreAndBrainAge) {
    // Radar values reaction 10, attention 0, memory 5, logic 0, as the report writes them.
    const auto report =
        ReportOf({Session("bm01", Ability::Reaction, 50), Session("bm10", Ability::Memory, 25)});
    const auto abilities = TrainingResultFigures::ReadAbilities(CsvTrainingReport::AbilityScoreArea(report));
    // Fatal on failure, because the lines below dereference the optional.
    ASSERT_TRUE(abilities);
    const auto& radar = abilities->radar;
    EXPECT_FLOAT_EQ(radar.reflexes, 10);
    EXPECT_FLOAT_EQ(radar.concentration, 0);
    EXPECT_FLOAT_EQ(radar.memory, 5);
    EXPECT_FLOAT_EQ(radar.logic, 0);
    // A gauge runs to 100 where the radar runs to 20, so a radar value is multiplied by five: 10
    // becomes 50 and 5 becomes 25.
    const float gauges[] = {TrainingResultFigures::GaugeValue(radar.reflexes),
                            TrainingResultFigures::GaugeValue(radar.concentration),
                            TrainingResultFigures::GaugeValue(radar.memory),
                            TrainingResultFigures::GaugeValue(radar.logic)};
    EXPECT_FLOAT_EQ(gauges[0], 50);
    EXPECT_FLOAT_EQ(gauges[1], 0);
    EXPECT_FLOAT_EQ(gauges[2], 25);
    EXPECT_FLOAT_EQ(gauges[3], 0);
    // Abilities at 0 are left out of the average. Dividing by all four would give 15 / 4, cut to
    // 3.
    const int complex = TrainingResultFigures::ComplexScore(radar);
    EXPECT_EQ(complex, 7) << "(10 + 5) / 2 cut to a whole number";
    // 17 + cut(1.24 ^ 13 = 16.39)
    EXPECT_EQ(SystemUtility::CalculateBrainAges(complex), 33);
    // These come from the score row of the same table: the points as played, before scaling to the
    // radar.
    EXPECT_FLOAT_EQ(abilities->scores.reflexes, 50);
    EXPECT_FLOAT_EQ(abilities->scores.memory, 25);

    // With no ability above 0 there is nothing to divide by, and the score must be 0. The brain
    // age then fits the same formula with exponent 20: 17 + cut(1.24 ^ 20 = 73.86) = 90.
    const TrainingResultFigures::Abilities none{};
    EXPECT_EQ(TrainingResultFigures::ComplexScore(none), 0);
    EXPECT_EQ(SystemUtility::CalculateBrainAges(TrainingResultFigures::ComplexScore(none)), 90);
}

// The first cell of a row is its label and the six abilities follow in column order: cell 1 is
// reaction, 2 attention, 4 memory and 5 logic.
engine::DataTable AbilityTable(const std::vector<std::vector<std::string>>& rows) {
    engine::DataTable table("AbilityScoreArea");
    for (const char* column : {"項目", "反應力", "注意力", "協調力", "記憶力", "邏輯力", "認知力"})
        table.AddColumn(column);
    for (const auto& row : rows)
        table.AddRow({row.begin(), row.end()});
    return table;
}

TEST(TrainingResultFigures, UnreadableRadarCellsCountAsZeroAndShortTablesGiveNoAbilities) {
    // nan and inf can pass a plain number parse, and 1e40 is beyond the range of a float. In the
    // third row, the radar values, each must end as 0 and so drop out of the complex score, which
    // leaves logic's 4 as the result.
    const auto table = AbilityTable({{"分數", "x", "7", "0", "1e40", "3.9", "0"},
                                     {"次數", "1", "1", "0", "1", "1", "0"},
                                     {"雷達分數(0 - 20)", "nan", "inf", "0", "1e40", "4", "0"}});
    const auto abilities = TrainingResultFigures::ReadAbilities(table);
    ASSERT_TRUE(abilities);
    EXPECT_FLOAT_EQ(abilities->radar.reflexes, 0);
    EXPECT_FLOAT_EQ(abilities->radar.concentration, 0);
    EXPECT_FLOAT_EQ(abilities->radar.memory, 0);
    EXPECT_FLOAT_EQ(abilities->radar.logic, 4);
    EXPECT_EQ(TrainingResultFigures::ComplexScore(abilities->radar), 4);
    EXPECT_FLOAT_EQ(abilities->scores.concentration, 7);
    EXPECT_FLOAT_EQ(abilities->scores.logic, 3) << "cut to a whole number";
    // Comparisons with NaN are false, so it can slip through a plain range check; the gauge has to
    // turn it into 0.
    EXPECT_FLOAT_EQ(TrainingResultFigures::GaugeValue(std::nanf("")), 0);

    // The radar values are in the third row. Without it the result is empty, not a set of zeros
    // that would look like a real result.
    EXPECT_FALSE(TrainingResultFigures::ReadAbilities(
        AbilityTable({{"分數", "1", "1", "1", "1", "1", "1"}, {"次數", "1", "1", "1", "1", "1", "1"}})));
    EXPECT_FALSE(TrainingResultFigures::ReadAbilities(std::nullopt));
}

TEST(TrainingResultFigures, PreviousScoreIsTheSecondToLastRowOfTheGame) {
    std::vector<GamePlayedDataJsonObject> sessions;
    // Indexed by played - 1: nothing before the first bm05 game, then the score of the one before
    // the latest, 100 and 200.
    const std::optional<int> expected[] = {std::nullopt, 100, 200};
    for (int played = 1; played <= 3; ++played) {
        // Other games between, one whose tag contains "bm05"; the session just saved comes last.
        sessions.push_back(Session("bm01", Ability::Reaction, 999, 1000));
        // A match by substring would count this row as the game's own and return 777 in each
        // round.
        sessions.push_back(Session("bm05x", Ability::Cognition, 777, 1000));
        sessions.push_back(Session("bm05", Ability::Cognition, played * 100, 1000));
        const auto history = CsvTrainingReport::AllGameHistoryArea(ReportOf(sessions));
        EXPECT_EQ(TrainingResultFigures::PreviousScore(history, "bm05"), expected[played - 1])
            << played << " rows";
    }
    EXPECT_EQ(TrainingResultFigures::PreviousScore(std::nullopt, "bm05"), std::nullopt) << "no report";
}

TEST(TrainingResultFigures, SharesGuardAWholeOfZero) {
    // Percent takes the part and then the whole: 20 of 30. A whole of 0 would divide 0 by 0 and
    // show NaN, so it gives 0. Share is the same ratio on a scale to 1.
    EXPECT_NEAR(TrainingResultFigures::Percent(30 - 10, 30), 66.67f, 0.01f);
    EXPECT_FLOAT_EQ(TrainingResultFigures::Percent(0 - 0, 0), 0);
    EXPECT_FLOAT_EQ(TrainingResultFigures::Share(30, 30), 1);
    EXPECT_FLOAT_EQ(TrainingResultFigures::Share(9, 0), 0);
}

} // namespace
