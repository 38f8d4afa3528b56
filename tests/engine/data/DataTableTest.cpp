/*
 * Checks a table of nullable text cells addressed by column name: selecting rows by predicate,
 * fitting rows to the columns, and copying. The selection and copy tests start from the same small
 * table, and selections are compared through their scores.
 */
#include "engine/data/DataTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DataTable;

DataTable History() {
    DataTable table("AllGameHistoryArea");
    for (const char* column : {"項目", "訓練日期", "分數"})
        table.AddColumn(column);
    table.AddRow({"bm01", "2024-05-01 09:00:00", "900"});
    table.AddRow({"bm02", std::nullopt, "100"});
    table.AddRow({"bm01", "2024-05-02 09:00:00"});
    // Sets one cell by name and leaves the other two null, so this row has neither item nor date.
    table.NewRow().Set("分數", "7").Add();
    return table;
}

std::vector<std::string> Scores(const std::vector<const DataTable::Row*>& rows) {
    std::vector<std::string> scores;
    // A missing score becomes the text "null", which lets a test tell rows without one apart in a
    // plain string list.
    for (const auto* row : rows)
        scores.push_back(row->Get("分數").value_or("null"));
    return scores;
}

TEST(DataTable, SelectKeepsRowOrder) {
    auto table = History();
    EXPECT_EQ(Scores(table.Select(DataTable::ColumnEquals("項目", "bm01"))),
              (std::vector<std::string>{"900", "null"}));
    EXPECT_EQ(Scores(table.Select(DataTable::ColumnPresent("訓練日期"))),
              (std::vector<std::string>{"900", "null"}));
    EXPECT_EQ(Scores(table.Select(DataTable::ColumnPresent("項目"))),
              (std::vector<std::string>{"900", "100", "null"}));
    // Matching is case-sensitive, and an unknown column selects nothing instead of failing.
    EXPECT_TRUE(table.Select(DataTable::ColumnEquals("項目", "BM01")).empty());
    EXPECT_TRUE(table.Select(DataTable::ColumnEquals("no such column", "bm01")).empty());
}

TEST(DataTable, RowsArePaddedOrCutToTheColumns) {
    DataTable table("AbilityScoreArea");
    table.AddColumn("項目");
    table.AddColumn("反應力");
    EXPECT_FALSE(table.AddColumn("項目"));
    // Both references are read after further rows or columns are added, so growing the table must
    // not move its rows. The third cell has no column and is dropped.
    const auto& longRow = table.AddRow({"分數", "1", "extra"});
    const auto& shortRow = table.AddRow({"次數"});
    EXPECT_EQ(longRow.Cells().size(), 2u);
    EXPECT_EQ(shortRow.Get("反應力"), std::nullopt);
    // Existing rows gain a null cell for a column added later; the dropped "extra" must not
    // reappear in it.
    table.AddColumn("注意力");
    EXPECT_EQ(longRow.Get("注意力"), std::nullopt);
    EXPECT_EQ(longRow.Get("反應力"), "1");
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"項目", "反應力", "注意力"}));
}

TEST(DataTable, CopyIsIndependent) {
    auto original = History();
    DataTable copy = original;
    copy.AddColumn("難度");
    copy.AddRow({"bm03"});
    EXPECT_EQ(original.Columns().size(), 3u);
    EXPECT_EQ(original.Rows().size(), 4u);
    EXPECT_EQ(copy.Rows().front().Get("難度"), std::nullopt);
    EXPECT_EQ(copy.Rows().size(), 5u);
}

} // namespace
