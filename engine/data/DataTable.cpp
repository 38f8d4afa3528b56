/*
 * Stores rows of nullable text cells under named columns. The table and its rows share one
 * immutable list of column names, which lets a row look up a cell by name without a pointer back
 * to the table. Adding a column replaces that list everywhere and widens the rows, so each row
 * keeps exactly one cell per column.
 */
#include "engine/data/DataTable.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// A static cell, so that lookups which find nothing can still return a reference that stays valid.
const DataTable::Cell& NullCell() {
    static const DataTable::Cell null;
    return null;
}

std::optional<std::size_t> IndexIn(const std::vector<std::string>& columns, std::string_view name) {
    auto found = std::find(columns.begin(), columns.end(), name);
    if (found == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(found - columns.begin());
}

} // namespace

const DataTable::Cell& DataTable::Row::Get(std::string_view column) const {
    auto index = IndexIn(*columns_, column);
    if (!index) {
        Log::Error("DataTable: no column \"" + std::string(column) + "\"");
        return NullCell();
    }
    return Get(*index);
}

const DataTable::Cell& DataTable::Row::Get(std::size_t index) const {
    // Unlike an unknown name, an index past the end reads as null without a log entry.
    return index < cells_.size() ? cells_[index] : NullCell();
}

DataTable::RowBuilder::RowBuilder(DataTable& table) : table_(table), cells_(table.Columns().size()) {}

DataTable::RowBuilder& DataTable::RowBuilder::Set(std::string_view column, Cell value) {
    auto index = table_.ColumnIndex(column);
    if (!index)
        Log::Error("DataTable: no column \"" + std::string(column) + "\" in " + table_.TableName());
    else
        cells_[*index] = std::move(value);
    return *this;
}

const DataTable::Row& DataTable::RowBuilder::Add() {
    // The cells are moved out, so use one builder per row.
    return table_.AddRow(std::move(cells_));
}

DataTable::DataTable(std::string tableName)
    : tableName_(std::move(tableName)), columns_(std::make_shared<const Row::ColumnNames>()) {}

bool DataTable::AddColumn(std::string name) {
    if (ColumnIndex(name)) return false;
    // The shared list is const, so it is extended as a copy and then swapped in.
    auto columns = std::make_shared<Row::ColumnNames>(*columns_);
    columns->push_back(std::move(name));
    columns_ = std::move(columns);
    for (auto& row : rows_) {
        // Both steps belong together: with the old list a row could not find the new column by
        // name, and without the resize it would have no cell for it.
        row.columns_ = columns_;
        row.cells_.resize(columns_->size());
    }
    return true;
}

std::optional<std::size_t> DataTable::ColumnIndex(std::string_view name) const {
    return IndexIn(*columns_, name);
}

const DataTable::Row& DataTable::AddRow(std::vector<Cell> cells) {
    if (cells.size() > columns_->size()) {
        Log::Error("DataTable: a row of " + std::to_string(cells.size()) + " cells in " + tableName_ +
                   " with " + std::to_string(columns_->size()) + " columns; the extra cells are dropped");
    }
    // Pads a short row with nulls and cuts a long one, whichever applies.
    cells.resize(columns_->size());
    // Appending to a deque does not move its elements, which keeps earlier row references and
    // Select results valid.
    rows_.push_back(Row(columns_, std::move(cells)));
    return rows_.back();
}

DataTable::RowBuilder DataTable::NewRow() {
    return RowBuilder(*this);
}

std::vector<const DataTable::Row*> DataTable::Select(const Predicate& predicate) const {
    std::vector<const Row*> picked;
    for (const auto& row : rows_)
        if (predicate(row)) picked.push_back(&row);
    return picked;
}

DataTable::Predicate DataTable::ColumnEquals(std::string column, std::string literal) {
    // The strings are captured by value, so the predicate may outlive the caller's arguments. The
    // name is looked up for each row, so an unknown column logs an error per row tested and
    // matches none.
    return [column = std::move(column), literal = std::move(literal)](const Row& row) {
        const auto& cell = row.Get(column);
        return cell.has_value() && *cell == literal;
    };
}

DataTable::Predicate DataTable::ColumnPresent(std::string column) {
    return [column = std::move(column)](const Row& row) { return row.Get(column).has_value(); };
}

} // namespace engine
