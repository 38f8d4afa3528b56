#include "core/CsvTrainingReport.h"
#include "core/FileStorageManager.h"

#include "engine/data/JsonRecord.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/Utf8Bom.h"

#include "support/LogCapture.h"

#include "support/PlayerStorageFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Ability = SystemUtility::TrainingAbilityType;

// The defaults give the row "120,2,8,6,75%" that most tests look for. The radar value is the
// score's share of the maximum on a scale of 20: 900 of 1200 gives 15.
GamePlayedDataJsonObject Session(std::string tag, Ability ability, int fraction, int maximum = 1200) {
    GamePlayedDataJsonObject session;
    session.local_file_name = "20240503100812";
    session.training_ability_type = ability;
    session.maximum_score = maximum;
    session.member_id = "1024";
    session.training_type = std::move(tag);
    session.training_date = "2024-05-03 09:58:10";
    session.training_time = 120.0f;
    session.total_number = 8;
    session.answer_number = 6;
    session.fraction = fraction;
    session.difficulty = 2;
    return session;
}

// The text after the last line break counts as a line too, so a report that ends in a break yields
// an empty last entry. One session gives nine head lines, one row and that entry, 11 in all.
std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = report.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(report.substr(start, end - start));
    lines.push_back(report.substr(start));
    return lines;
}

const std::string kHead = "編號,姓名,社區名稱,性別,年齡,身高,體重,生日\n"
                          "1024,王小明,大安社區,男,74,165,60,1950-03-15\n"
                          "\n"
                          "項目,反應力,注意力,協調力,記憶力,邏輯力,認知力\n";
const std::string kHistoryHead = "\n項目,訓練日期,訓練時間(秒),難度,總題數,答對題數,正確率,分數\n";

class CsvTrainingReportTest : public support::PlayerStorageFixture {
protected:
    void SetUp() override {
        PlayerStorageFixture::SetUp();
        configure_.SetCurrentPlayer(MakePlayer("1024", "王小明", "大安社區"));
    }

    // The session is handed over through LastGamePlayedData, so the configuration keeps it after
    // the call.
    bool Save(const GamePlayedDataJsonObject& session) {
        configure_.LastGamePlayedData = session;
        return store_.WritePlayerDataAsCSVFile(configure_);
    }

    // The text comes back without the byte order mark that the file itself starts with.
    std::string Report() const { return store_.ReadCSVFileToString(configure_); }

    FileStorageManager store_;
};

TEST_F(CsvTrainingReportTest, WorkedExampleByteForByteThenTheSecondSession) {
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));
    const std::string firstReport = kHead +
                                    "分數,0,0,0,900,0,0,0\n"
                                    "次數,0,0,0,1,0,0,0\n"
                                    "雷達分數(0 - 20),0,0,0,15,0,0,0\n" +
                                    kHistoryHead + "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900\n";
    const fs::path file = DataFolder() / "CSV" / "大安社區" / "1024 王小明.csv";
    EXPECT_EQ(FileBytes(file), "\xEF\xBB\xBF" + firstReport);
    EXPECT_EQ(Lines(firstReport).size(), 11u);

    // The second Memory score brings the average to (900 + 601) / 2 = 750.5, which is written as
    // 750. The radar value is worked out from that whole number: 750 / 1200 * 20 = 12.5. The
    // accuracy of 2 in 3 is written with seven significant digits.
    auto second = Session("bm11", Ability::Memory, 601);
    second.training_date = "2024-05-03 10:20:00";
    second.training_time = 60.0f;
    second.difficulty = 1;
    second.total_number = 3;
    second.answer_number = 2;
    ASSERT_TRUE(Save(second));
    EXPECT_EQ(Report(), kHead +
                            "分數,0,0,0,750,0,0,0\n"
                            "次數,0,0,0,2,0,0,0\n"
                            "雷達分數(0 - 20),0,0,0,12.5,0,0,0\n" +
                            kHistoryHead +
                            "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900\n"
                            "bm11,2024-05-03 10:20:00,60,1,3,2,66.66667%,601\n");
}

struct AccuracyCase {
    int total;
    int right;
    const char* text;
};

TEST(CsvTrainingReportAccuracy, IsAShareOfTheAnswersGiven) {
    // With no questions the result is 0% even when 3 answers are given as right, so there is no
    // division by zero.
    const AccuracyCase cases[] = {{8, 6, "75%"}, {3, 2, "66.66667%"}, {0, 0, "0%"},
                                  {4, 0, "0%"},  {5, 5, "100%"},      {0, 3, "0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvTrainingReport::AccuracyText(c.total, c.right), c.text) << c.total << "/" << c.right;
}

TEST_F(CsvTrainingReportTest, ScoreIsCappedAtTheMaximumAndEachAbilityKeepsItsColumn) {
    // 1500 is cut to the maximum of 1200 before it enters the average, which makes the radar value
    // a full 20.
    ASSERT_TRUE(Save(Session("bm01", Ability::Reaction, 1500)));
    ASSERT_TRUE(Save(Session("bm05", Ability::Cognition, 300, 600)));
    // With a maximum of 0 the score of 50 is cut to 0 and the radar value is 0 too, yet the
    // session still counts in the Logic column.
    ASSERT_TRUE(Save(Session("bm04", Ability::Logic, 50, 0)));
    const auto lines = Lines(Report());
    EXPECT_EQ(lines[4], "分數,1200,0,0,0,0,300,0");
    EXPECT_EQ(lines[5], "次數,1,0,0,0,1,1,0");
    EXPECT_EQ(lines[6], "雷達分數(0 - 20),20,0,0,0,0,10,0");
    // Nine head lines, three sessions and the empty entry after the last break.
    EXPECT_EQ(lines.size(), 9u + 3u + 1u);
}

// A comma inside a name or community would add a cell and shift those after it, so it is written
// as a full-width comma. A birthday that cannot be read leaves the age cell empty and is itself
// written unchanged, and the sex "x" comes out as 女.
TEST_F(CsvTrainingReportTest, LineOneKeepsItsCellsWhateverTheDetails) {
    Player player = MakePlayer("1024", "王,小明", "大安,社區");
    player.sex = "x";
    player.birthday = "not a date";
    configure_.SetCurrentPlayer(player);
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));
    EXPECT_EQ(Lines(Report())[1], "1024,王，小明,大安，社區,女,,165,60,not a date");
}

struct DamagedReportCase {
    const char* what;
    std::string oldReport;
    std::string scoreLine;
    std::string countLine;
};

TEST_F(CsvTrainingReportTest, DamagedReportIsRebuiltWithoutFailing) {
    // What a first session alone would give: the old numbers are dropped as a whole when they
    // cannot be used.
    const std::string fresh4 = "分數,0,0,0,900,0,0,0";
    const std::string fresh5 = "次數,0,0,0,1,0,0,0";
    // Text, fractions, negative counts and counts too large for 32 bits are not accepted as old
    // values. Blanks around a cell and a carriage return are: there the old average of 900 over 1
    // session is carried on to a count of 2, and the 7 beside it is kept. The last case gives its
    // length because the text starts with a zero byte, which would otherwise end it at once.
    const DamagedReportCase cases[] = {
        {"cells that are not whole numbers",
         "a\nb\nc\nd\n分數,0,0,0,x,0,0,0\n次數,0,0,0,1.5,0,0,0\n雷達,0,0,0,0,0,0,0\n", fresh4, fresh5},
        {"a negative count", "a\nb\nc\nd\n分數,0,0,0,500,0,0,0\n次數,0,0,0,-1,0,0,0\n雷達,0,0,0,0,0,0,0\n",
         fresh4, fresh5},
        {"a huge count",
         "a\nb\nc\nd\n分數,0,0,0,2147483647,0,0,0\n次數,0,0,0,99999999999,0,0,0\nr,0,0,0,0,0,0,0\n", fresh4,
         fresh5},
        {"too few lines", "a\nb\nc\nd\n分數,1,1,1,1,1,1,1\n", fresh4, fresh5},
        {"short block lines", "a\nb\nc\nd\n分數,5,5\n次數,1,1\n雷達,0,0\n", fresh4, fresh5},
        {"untrimmed block lines",
         kHead + "  分數,0,0,0,900,7,0,0 \n次數,0,0,0, 1 ,1,0,0\r\n雷達分數(0 - 20),0,0,0,0,0,0,0\n" +
             kHistoryHead,
         "分數,0,0,0,900,7,0,0", "次數,0,0,0,2,1,0,0"},
        {"binary noise", std::string("\0\xFF\n,,,\n\n\n\n", 10), fresh4, fresh5},
    };
    for (const auto& c : cases) {
        // Writes the whole file, so nothing of the previous case is left over.
        ASSERT_TRUE(store_.WriteObjectAsCSVFile(configure_, c.oldReport)) << c.what;
        ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900))) << c.what;
        const auto lines = Lines(Report());
        ASSERT_GE(lines.size(), 11u) << c.what;
        EXPECT_EQ(lines[4], c.scoreLine) << c.what;
        EXPECT_EQ(lines[5], c.countLine) << c.what;
        // The newest session is second from the end, in front of the empty entry that follows the
        // final break.
        EXPECT_EQ(lines[lines.size() - 2], "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900") << c.what;
    }
}

TEST_F(CsvTrainingReportTest, ADamagedReportIsKeptAsideAndRebuiltFromTheRecordsWithoutItsNoise) {
    // The block fits the single row below: a score of 800 in 1 session, and 800 / 1200 * 20 =
    // 13.33333.
    const std::string block =
        "分數,0,0,0,800,0,0,0\n次數,0,0,0,1,0,0,0\n雷達分數(0 - 20),0,0,0,13.33333,0,0,0\n";
    const std::string row = "bm10,2024-05-02 09:00:00,120,2,8,6,75%,800\n";
    // Each report has one kind of damage. The second breaks off within its last row, and the third
    // has the right number of cells but no dates or numbers in them.
    const struct {
        const char* what;
        std::string report;
    } cases[] = {
        {"binary noise among the rows",
         kHead + block + kHistoryHead + row + std::string("\x01\xFF\xFEPK\0,x\n", 9)},
        {"a row cut short", kHead + block + kHistoryHead + row + "bm10,2024-05-0"},
        {"a row of text cells", kHead + block + kHistoryHead + "bm10,a,b,c,d,e,f,g\n"},
        {"another file's bytes", "{\"Elements\":[]}"},
        {"a header changed", "編號,姓名\n" + kHead.substr(kHead.find('\n') + 1) + block + kHistoryHead + row},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(store_.WriteObjectAsCSVFile(configure_, c.report));
        // The same session as the row above, stored as a JSON record. The rebuilt report has to
        // take it from here, since the damaged text cannot be relied on.
        auto stored = Session("bm10", Ability::Memory, 800);
        stored.local_file_name = "20240502091000";
        stored.training_date = "2024-05-02 09:00:00";
        ASSERT_TRUE(store_.WriteObjectAsJSONFileWithPlayerConfigure(
            configure_, SystemUtility::TRAINING_JSONFilePath(), "20240502091000",
            engine::json::ToJsonText(stored)));
        support::LogCapture log;

        ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));

        EXPECT_TRUE(log.HasError("訓練報表損毀"));
        // Index 0 names the first copy put aside. It must hold the damaged text in full, so that
        // nothing is lost by the rebuild.
        const auto kept =
            engine::AtomicFile::ReadText(engine::DamagedFile::CopyPath(*store_.CSVFile(configure_), 0));
        EXPECT_EQ(kept, c.report);
        // The average joins the stored record and the new session: (800 + 900) / 2 = 850 over 2
        // sessions, with a radar value of 850 / 1200 * 20 = 14.16667. The rows follow in order of
        // date, without the noise.
        EXPECT_EQ(Report(),
                  kHead +
                      "分數,0,0,0,850,0,0,0\n次數,0,0,0,2,0,0,0\n雷達分數(0 - 20),0,0,0,14.16667,0,0,0\n" +
                      kHistoryHead + row + "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900\n");
    }
}

TEST_F(CsvTrainingReportTest, AReportAsItIsWrittenIsNeverTakenForDamaged) {
    // An empty text means that there is no report yet, which must not raise the alarm on a
    // player's first session.
    EXPECT_FALSE(CsvTrainingReport::IsDamaged(""));
    // The three rounds save scores of 0, 300 and 600, so a zero score and a second ability are
    // covered too.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(
            Save(Session(i == 1 ? "bm01" : "bm10", i == 1 ? Ability::Reaction : Ability::Memory, 300 * i)));
        // The raw bytes include the byte order mark, so the check has to accept it in front of the
        // header.
        EXPECT_FALSE(
            CsvTrainingReport::IsDamaged(engine::AtomicFile::ReadBytes(*store_.CSVFile(configure_)).value()));
    }
}

TEST(CsvTrainingReportRebuild, KeepsTheHistoryRowsTrimmedAndDropsBlankOnes) {
    // Nine lines, the number Rebuild() has to pass over before the history rows begin.
    const std::string head = "0\n1\n\n3\n分數,0,0,0,0,0,0,0\n次數,0,0,0,0,0,0,0\n雷達,0,0,0,0,0,0,0\n\n8\n";
    const struct {
        std::string rows;
        std::vector<std::string> kept;
    } cases[] = {
        {"", {}},
        {"bm01,1\nbm02,2\n", {"bm01,1", "bm02,2"}},
        {"bm01,1\r\n\n  \n bm02,2 \nbm03,3\nbm04,4", {"bm01,1", "bm02,2", "bm03,3", "bm04,4"}},
        {"\t\nbm01,1\n\n", {"bm01,1"}},
    };
    for (const auto& c : cases) {
        const auto lines =
            Lines(CsvTrainingReport::Rebuild(head + c.rows, Player{}, Session("bm10", Ability::Memory, 9)));
        // Leaves out the nine head lines in front, and at the end the row of the new session and
        // the empty entry after it.
        const std::vector<std::string> rows(lines.begin() + 9, lines.end() - 2);
        EXPECT_EQ(rows, c.kept) << c.rows;
        EXPECT_EQ(lines.back(), "");
    }
}

TEST_F(CsvTrainingReportTest, SessionOfAnUnknownAbilityLeavesTheBlockAndIsStillListed) {
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));
    const auto before = Lines(Report());
    ASSERT_TRUE(Save(Session("bm99", static_cast<Ability>(9), 100)));
    ASSERT_TRUE(Save(Session("bm00", static_cast<Ability>(0), 100)));
    const auto after = Lines(Report());
    for (std::size_t line = 4; line <= 6; ++line)
        EXPECT_EQ(after[line], before[line]);
    // Row 9 is the Memory session and row 10 is bm99, so bm00 comes at 11.
    EXPECT_EQ(after[11], "bm00,2024-05-03 09:58:10,120,2,8,6,75%,100");
}

TEST_F(CsvTrainingReportTest, RenamedPlayerKeepsHistoryUnderTheNewName) {
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));
    const std::string report = Report();
    std::string renamed = report;
    // Lengths are counted in bytes, not characters, so the size is taken from the string itself.
    renamed.replace(renamed.find("王小明"), std::string("王小明").size(), "舊名字");
    // The old name is only inside the text; the file lies where the current player's name leads,
    // and is therefore found by the next save.
    store_.WriteObjectAsCSVFile(configure_, renamed);
    ASSERT_TRUE(Save(Session("bm02", Ability::Concentration, 100)));
    const auto lines = Lines(Report());
    // The player's line is written afresh from the current player with each save, while the rows
    // below it are carried over.
    EXPECT_EQ(lines[1], "1024,王小明,大安社區,男,74,165,60,1950-03-15");
    EXPECT_EQ(lines[9], "bm10,2024-05-03 09:58:10,120,2,8,6,75%,900");
    EXPECT_EQ(lines[10], "bm02,2024-05-03 09:58:10,120,2,8,6,75%,100");
}

TEST_F(CsvTrainingReportTest, AreasReadBackAsTables) {
    // Before the first save there is no report, and both readers give no table.
    EXPECT_FALSE(store_.GetAbilityScoreAreaFromCSV(configure_));
    EXPECT_FALSE(store_.GetAllGameHistoryAreaFromCSV(configure_));
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 900)));
    ASSERT_TRUE(Save(Session("bm02", Ability::Concentration, 400)));
    ASSERT_TRUE(Save(Session("bm10", Ability::Memory, 601)));

    const auto ability = store_.GetAbilityScoreAreaFromCSV(configure_);
    ASSERT_TRUE(ability);
    EXPECT_EQ(ability->TableName(), "AbilityScoreArea");
    ASSERT_EQ(ability->Columns().size(), 7u);
    EXPECT_EQ(ability->Columns()[4], "記憶力");
    // One row each for the scores, the counts and the radar values.
    ASSERT_EQ(ability->Rows().size(), 3u);
    const auto radar = ability->Select(engine::DataTable::ColumnEquals("項目", "雷達分數(0 - 20)"));
    ASSERT_EQ(radar.size(), 1u);
    EXPECT_EQ(radar[0]->Get("記憶力"), "12.5");
    // 400 / 1200 * 20 = 6.666667, given as text just as it stands in the file.
    EXPECT_EQ(radar[0]->Get("注意力"), "6.666667");

    const auto history = store_.GetAllGameHistoryAreaFromCSV(configure_);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->Columns().size(), 8u);
    EXPECT_EQ(history->Rows().size(), 3u);
    const auto bm10 = history->Select(engine::DataTable::ColumnEquals("項目", "bm10"));
    // The two sessions of the game come back in the order they were saved.
    ASSERT_EQ(bm10.size(), 2u);
    EXPECT_EQ(bm10[0]->Get("分數"), "900");
    EXPECT_EQ(bm10[1]->Get("分數"), "601");
}

TEST(CsvTrainingReportAreas, ShortReportsGiveTablesWithoutColumnsAndShortRowsMissingCells) {
    // A text too short to reach the history header still gives a table, but one without columns;
    // the ability area of an empty text gives no table at all. Callers have to expect both.
    const auto noHeader = CsvTrainingReport::AllGameHistoryArea("a\nb\n");
    ASSERT_TRUE(noHeader);
    EXPECT_EQ(noHeader->Columns().size(), 0u);
    EXPECT_FALSE(CsvTrainingReport::AbilityScoreArea(""));

    const auto history = CsvTrainingReport::AllGameHistoryArea(
        "0\n1\n2\n3\n4\n5\n6\n7\n 項目 ,分數\nbm01\n\n  \nbm02,5,extra\n");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->Columns().size(), 2u);
    EXPECT_EQ(history->Columns()[0], "項目");
    ASSERT_EQ(history->Rows().size(), 2u);
    const auto rows = history->Select([](const engine::DataTable::Row&) { return true; });
    EXPECT_EQ(rows[0]->Get("項目"), "bm01");
    EXPECT_EQ(rows[0]->Get("分數"), std::nullopt);
    EXPECT_EQ(rows[1]->Get("分數"), "5");
}

// What a table holds, for comparing two readings of one report.
std::vector<std::vector<engine::DataTable::Cell>> Contents(const std::optional<engine::DataTable>& table) {
    // The column names go in first, ahead of the rows. No table gives an empty result and a table
    // without columns gives one empty entry, so the two do not compare as equal.
    std::vector<std::vector<engine::DataTable::Cell>> contents;
    if (!table) return contents;
    std::vector<engine::DataTable::Cell> columns(table->Columns().begin(), table->Columns().end());
    contents.push_back(columns);
    for (const auto& row : table->Rows())
        contents.push_back(row.Cells());
    return contents;
}

TEST(CsvTrainingReportAreas, OnePassReadingGivesWhatTheWholeTextReadersGive) {
    // Holds an untrimmed header cell, a short block line, a blank row, a row with a cell too many
    // and one with a cell too few.
    const std::string full = "0\n1\n\n 項目 ,a,b\n分數,1,2\n\n雷達,3\n\n項目,分數\nbm01,10\nbm02,20\n"
                             "bm01,30\n  \nbm01,40,x\nbm02\n";
    const std::string crlf =
        "0\r\n1\r\n\r\n項目,a\r\n分數,1\r\n次數,2\r\n雷達,3\r\n\r\n項目,分數\r\nbm01,5\r\n";
    // The reports range from nothing at all to complete ones, with and without a byte order mark,
    // with Windows line ends and with the final break cut off.
    for (const std::string& report :
         {std::string(), std::string("\xEF\xBB\xBF"), std::string("\n"), std::string("0\n1\n2\n"),
          std::string("0\n1\n2\n3"), std::string("0\n1\n2\n3\n4\n5\n6\n7\n"), full, crlf,
          "\xEF\xBB\xBF" + full, full.substr(0, full.size() - 1)}) {
        SCOPED_TRACE(report);
        // bm09 occurs in none of the reports, so its history must come back with the header alone.
        for (const char* game : {"bm01", "bm02", "bm09"}) {
            std::istringstream in(report);
            const auto areas = CsvTrainingReport::ReadScreenAreas(in, game, 2);
            // The whole-text readers get the text without its mark, while the stream still carries
            // it: the one-pass reader has to skip it by itself.
            const std::string text(engine::Utf8Bom::Strip(report));
            EXPECT_EQ(Contents(areas.abilityScoreArea), Contents(CsvTrainingReport::AbilityScoreArea(text)));
            const auto history = CsvTrainingReport::AllGameHistoryArea(text);
            // Has to stop the test on a difference, since both tables are read directly below.
            ASSERT_EQ(areas.gameHistory.has_value(), history.has_value());
            if (!history) continue;
            EXPECT_EQ(areas.gameHistory->Columns(), history->Columns());
            auto expected = Contents(history);
            // Builds the expected result from the full history: the header stays, and of the rows
            // only those of the chosen game.
            std::erase_if(expected,
                          [&](const auto& row) { return &row != &expected.front() && row[0] != game; });
            // The limit of 2 keeps the latest rows. Three entries are the header and two rows; for
            // bm01 the scores 10, 30 and 40 shrink to 30 and 40.
            while (expected.size() > 3)
                expected.erase(expected.begin() + 1);
            EXPECT_EQ(Contents(areas.gameHistory), expected) << game;
        }
        // The added line breaks make the text far longer than the part that is needed. With no
        // game chosen, reading should end soon after the ability block, which the stream position
        // shows at the end.
        std::istringstream head(report + std::string(100'000, '\n'));
        const auto areas = CsvTrainingReport::ReadScreenAreas(head, std::nullopt, 0);
        EXPECT_FALSE(areas.gameHistory);
        EXPECT_EQ(Contents(areas.abilityScoreArea),
                  Contents(CsvTrainingReport::AbilityScoreArea(std::string(engine::Utf8Bom::Strip(report)) +
                                                               std::string(100'000, '\n'))));
        EXPECT_LT(head.tellg(), 1'000) << "only the head of the report is read";
    }
}

} // namespace
