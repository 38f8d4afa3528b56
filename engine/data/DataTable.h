#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An in-memory table of text columns whose cells may be null. Rows are picked with predicates,
// in row order; row addresses stay valid while the table lives.
class DataTable {
public:
    using Cell = std::optional<std::string>;

    class Row {
    public:
        // An unknown column is logged and reads as null.
        [[nodiscard]] const Cell& Get(std::string_view column) const;
        [[nodiscard]] const Cell& Get(std::size_t index) const;
        [[nodiscard]] const std::vector<Cell>& Cells() const { return cells_; }

    private:
        friend class DataTable;
        using ColumnNames = std::vector<std::string>;
        Row(std::shared_ptr<const ColumnNames> columns, std::vector<Cell> cells)
            : columns_(std::move(columns)), cells_(std::move(cells)) {}

        std::shared_ptr<const ColumnNames> columns_;
        std::vector<Cell> cells_;
    };

    // Fills a row by column name; cells not set stay null.
    class RowBuilder {
    public:
        RowBuilder& Set(std::string_view column, Cell value);
        const Row& Add();

    private:
        friend class DataTable;
        explicit RowBuilder(DataTable& table);

        DataTable& table_;
        std::vector<Cell> cells_;
    };

    using Predicate = std::function<bool(const Row&)>;

    explicit DataTable(std::string tableName = {});

    [[nodiscard]] const std::string& TableName() const { return tableName_; }

    // Refuses (false) a name already in use; existing rows get a null cell.
    bool AddColumn(std::string name);
    [[nodiscard]] const std::vector<std::string>& Columns() const { return *columns_; }
    [[nodiscard]] std::optional<std::size_t> ColumnIndex(std::string_view name) const;

    // Missing cells are null; cells beyond the last column are dropped with an error in the log.
    const Row& AddRow(std::vector<Cell> cells);
    RowBuilder NewRow();
    [[nodiscard]] const std::deque<Row>& Rows() const { return rows_; }

    [[nodiscard]] std::vector<const Row*> Select(const Predicate& predicate) const;

    // The cell equals the literal exactly (a null cell equals nothing).
    static Predicate ColumnEquals(std::string column, std::string literal);
    // The cell is not null.
    static Predicate ColumnPresent(std::string column);

private:
    std::string tableName_;
    std::shared_ptr<const Row::ColumnNames> columns_;
    std::deque<Row> rows_;
};

} // namespace engine
