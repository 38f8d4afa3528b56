/*
 * Builds, checks and reads a player's training report as CSV text in which a line's position
 * decides its meaning. Rebuilding reads the old ability block, counts the new session into it,
 * writes a fresh head, copies the old history on and appends the new row. Building from sessions
 * starts from a zero block instead and shares the same head and row writers. The damage check and
 * the table readers use the same line numbers, so writers and readers must change together. No
 * state is kept between calls, and the line and cell views point into the caller's text, which
 * must outlive them.
 */
#include "core/CsvTrainingReport.h"

#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/Format.h"
#include "engine/data/Parse.h"
#include "engine/storage/Utf8Bom.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <istream>
#include <limits>

namespace {

using Cells = std::vector<std::string>;

// IsDamaged compares these three header lines cell by cell, so changing a text makes reports
// already written with the old one count as damaged.
const Cells kDetailHeader{"編號", "姓名", "社區名稱", "性別", "年齡", "身高", "體重", "生日"};
const Cells kAbilityHeader{"項目", "反應力", "注意力", "協調力", "記憶力", "邏輯力", "認知力"};
const Cells kHistoryHeader{"項目",   "訓練日期", "訓練時間(秒)", "難度",
                           "總題數", "答對題數", "正確率",       "分數"};

// Line numbers count from 0 and must match the order in which AppendHead writes: details on 0 and
// 1, a blank 2, the ability header on 3, the block on 4 to 6, a blank 7, the history header on 8.
constexpr std::size_t kAbilityHeaderLine = 3;
constexpr std::size_t kFirstBlockLine = 4;
constexpr std::size_t kHistoryHeaderLine = 8;
constexpr std::size_t kFirstHistoryLine = 9;
// Label, six abilities and a last cell that stays "0".
constexpr std::size_t kBlockCells = 8;
// The enum's value is used directly as the cell index in a block line, where cell 0 is the label.
constexpr int kFirstAbility = static_cast<int>(SystemUtility::TrainingAbilityType::Reaction);
constexpr int kLastAbility = static_cast<int>(SystemUtility::TrainingAbilityType::Cognition);

std::string TextOf(const std::optional<std::string>& text) {
    return text.value_or("");
}

constexpr std::size_t kLastBlockLine = kFirstBlockLine + 2;

// Calls onLine(index, line) for every line of the text as SplitLines cuts it (a text that ends with a
// line feed has an empty last line), without a leading byte-order mark or a line's trailing carriage
// return, until onLine answers false. Tells whether the text held anything.
template <typename OnLine> bool ForEachLine(std::istream& in, OnLine onLine) {
    // The one buffer is reused for every line, so a view given to onLine is valid only during that
    // call and must be copied to be kept.
    std::string line;
    for (std::size_t index = 0;; ++index) {
        if (!std::getline(in, line)) {
            // After the first line, only a text that ends with a line feed gets here.
            if (index > 0) onLine(index, std::string_view());
            return index > 0;
        }
        std::string_view text = index == 0 ? engine::Utf8Bom::Strip(line) : std::string_view(line);
        // End of file right after a successful read means the line had no line feed and is the
        // last one; without this check an extra empty line would be reported.
        const bool lastLine = in.eof();
        // A text that is nothing but a byte-order mark counts as empty.
        if (index == 0 && lastLine && text.empty()) return false;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (!onLine(index, text) || lastLine) return true;
    }
}

} // namespace

std::string CsvTrainingReport::Rebuild(std::string_view oldReport, const Player& player,
                                       const GamePlayedDataJsonObject& session) {
    // Only the head is cut into lines; the history is copied on in runs, as a long one is most of the
    // report and its rows are kept as they were.
    const auto oldHead = SplitLines(oldReport, kFirstHistoryLine);
    // The block must be read and counted before the head is written, because the ability lines
    // stand above the history.
    AbilityBlock block = BlockFrom(oldHead);
    CountSession(block, session);

    std::string report;
    report.reserve(oldReport.size() + 256);
    AppendHead(report, player, block);
    const auto oldHistory = HistoryPart(oldReport);
    const auto copied = AppendHistoryRows(report, oldHistory.value_or(std::string_view()));
    std::size_t newLineCount = kFirstHistoryLine + copied.kept;
    AppendLine(report, HistoryCells(session));
    ++newLineCount;
    // The history's line feeds were counted while it was copied; a report without one is short.
    const std::size_t oldLineFeeds =
        oldHistory ? kFirstHistoryLine + copied.lineFeeds
                   : static_cast<std::size_t>(std::count(oldReport.begin(), oldReport.end(), '\n'));
    // Lines are line feeds plus one, so a text with ten line feeds counts as 11, the empty piece
    // after the last one included.
    const auto oldLineCount = oldReport.empty() ? 0LL : static_cast<long long>(oldLineFeeds) + 1;
    // Counts only: the lines hold the player's deciphered name.
    engine::Log::Info("重建訓練報表：原有 " + engine::Format::Int(oldLineCount) + " 行，新報表 " +
                      engine::Format::Int(static_cast<long long>(newLineCount)) + " 行");
    return report;
}

std::string CsvTrainingReport::FromSessions(const Player& player,
                                            const std::vector<GamePlayedDataJsonObject>& sessions) {
    // All sessions are counted before anything is written, as the head comes first. Their order
    // matters to the result: each step rounds the average down and caps it by that session's own
    // maximum.
    AbilityBlock block = FreshBlock();
    for (const auto& session : sessions)
        CountSession(block, session);
    std::string report;
    AppendHead(report, player, block);
    for (const auto& session : sessions)
        AppendLine(report, HistoryCells(session));
    return report;
}

bool CsvTrainingReport::IsDamaged(std::string_view report) {
    report = engine::Utf8Bom::Strip(report);
    if (report.empty()) return false;
    // Cutting stops after nine lines, so a long history is not turned into a list of views here.
    const auto head = SplitLines(report, kFirstHistoryLine);
    if (head.size() < kFirstHistoryLine) return true;
    // Surrounding white space is forgiven, but the number of cells and each cell's text must match
    // exactly.
    const auto isLine = [](std::string_view line, const Cells& cells) {
        const auto found = SplitCells(Trim(line));
        return std::equal(found.begin(), found.end(), cells.begin(), cells.end());
    };
    if (!isLine(head[0], kDetailHeader) || !isLine(head[kAbilityHeaderLine], kAbilityHeader) ||
        !isLine(head[kHistoryHeaderLine], kHistoryHeader) || !Trim(head[2]).empty() || !Trim(head[7]).empty())
        return true;
    const std::array<std::string_view, 3> labels{kScoreLabel, kCountLabel, kRadarLabel};
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!IsBlockLine(head[kFirstBlockLine + i], labels[i])) return true;
    const auto history = HistoryPart(report);
    // A report that ends at its history header without a line feed has no history to check.
    // Otherwise the quick pass settles the usual case, and only rows it refuses are looked at one
    // by one.
    if (!history || RowsAsWritten(*history)) return false;
    for (std::size_t start = 0; start < history->size();) {
        std::size_t end = history->find('\n', start);
        if (end == std::string_view::npos) end = history->size();
        // This slower check tolerates what the quick pass refuses, such as blank lines, carriage
        // returns and a last row without its line feed.
        const auto line = Trim(history->substr(start, end - start));
        if (!line.empty() && !IsHistoryRow(line)) return true;
        start = end + 1;
    }
    return false;
}

// Stricter than BlockFrom, which only counts cells: here the label must match and every cell after
// it, surplus ones included, must read as a number.
bool CsvTrainingReport::IsBlockLine(std::string_view line, std::string_view label) {
    const auto cells = SplitCells(Trim(line));
    if (cells.size() < kBlockCells || cells[0] != label) return false;
    return std::all_of(cells.begin() + 1, cells.end(),
                       [](std::string_view cell) { return engine::Parse::Double(cell).has_value(); });
}

namespace {

// One rule for each cell in the order of HistoryCells. Cell 2 (seconds) may be a real, cell 6
// (accuracy) is a real with "%", the others from 3 on are whole numbers. The first two entries
// only hold places, as those cells are text.
constexpr std::array<CsvTrainingReport::NumberCell, 8> kRowCells{
    {{}, {}, {true, false}, {}, {}, {}, {true, true}, {}}};
constexpr std::size_t kFirstNumberCell = 2;

// Length of the UTF-8 sequence at text[i], 0 when it is not one.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // A sequence cut off by the end of the text does not count as one.
    if (length == 0 || i + length > text.size()) return 0;
    // Each following byte must have the bits 10 on top: in E5 88 86 the lead byte gives length 3,
    // and 88 and 86 both pass.
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

} // namespace

bool CsvTrainingReport::IsHistoryRow(std::string_view line) {
    std::size_t start = 0;
    for (std::size_t cell = 0; cell < kRowCells.size(); ++cell) {
        const std::size_t comma = line.find(',', start);
        const bool last = cell + 1 == kRowCells.size();
        // A comma may be missing only after the eighth cell, so both a row with seven cells and
        // one with nine are refused.
        if ((comma == std::string_view::npos) != last) return false;
        const auto text = line.substr(start, last ? std::string_view::npos : comma - start);
        if (!(cell < kFirstNumberCell ? IsTextCell(text) : IsNumberCell(text, kRowCells[cell]))) return false;
        // After the last cell comma is npos and this sum wraps to 0, which does no harm because
        // the loop ends there.
        start = comma + 1;
    }
    return true;
}

// Walks the bytes once, keeping only the current cell's index and whether it has shown a digit and
// a "%". A false answer does not mean damage, only that the form differs from what AppendLine
// produces.
bool CsvTrainingReport::RowsAsWritten(std::string_view rows) {
    std::size_t cell = 0;
    bool digits = false;
    bool percent = false;
    // A number cell is complete when it has a digit and has its "%" exactly where the rule asks
    // for one.
    const auto numberDone = [&] { return digits && percent == kRowCells[cell].percent; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto c = static_cast<unsigned char>(rows[i]);
        if (c == '\n' || c == ',') {
            if (cell >= kFirstNumberCell && !numberDone()) return false;
            // A line feed is accepted only in the eighth cell, so a blank line or a short row ends
            // the quick pass.
            if (c == '\n' && cell + 1 != kRowCells.size()) return false;
            cell = c == '\n' ? 0 : cell + 1;
            // A comma in the eighth cell would open a ninth; this also keeps the index inside
            // kRowCells for the next byte.
            if (cell >= kRowCells.size()) return false;
            digits = percent = false;
            continue;
        }
        if (cell < kFirstNumberCell) {
            if (c >= 0x20 && c < 0x7F) continue;
            const std::size_t length = c >= 0x80 ? Utf8SequenceAt(rows, i) : 0;
            if (length == 0) return false;
            // The loop's own step adds the last byte, so a three-byte character moves i on by two
            // here.
            i += length - 1;
            continue;
        }
        const bool real = kRowCells[cell].real;
        // Nothing may follow the "%" within its cell.
        if (percent) return false;
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '%' && kRowCells[cell].percent)
            percent = true;
        else if (!(c == '-' || c == '+' || (real && (c == '.' || c == 'e' || c == 'E'))))
            return false;
    }
    // Every row ended by its line feed.
    return cell == 0 && !digits && (rows.empty() || rows.back() == '\n');
}

// An empty cell passes, since a session without a type or date writes one.
bool CsvTrainingReport::IsTextCell(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) continue;
        const std::size_t length = c >= 0x80 ? Utf8SequenceAt(text, i) : 0;
        if (length == 0) return false;
        i += length - 1;
    }
    return true;
}

// Looks at the kinds of characters, not at their order. At least one digit is needed, so an empty
// cell, "-" or "%" alone fails.
bool CsvTrainingReport::IsNumberCell(std::string_view text, const NumberCell& rule) {
    if (rule.percent) {
        // "66.66667%" loses its sign here and the rest is checked as a real; without the sign the
        // cell fails.
        if (!text.ends_with('%')) return false;
        text.remove_suffix(1);
    }
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (!(c == '-' || c == '+' || (rule.real && (c == '.' || c == 'e' || c == 'E'))))
            return false;
    }
    return digits;
}

// Writes exactly nine lines, 0 to 8, so the next line appended is the first history row. One line
// more or less would shift everything the readers find by number.
void CsvTrainingReport::AppendHead(std::string& report, const Player& player, const AbilityBlock& block) {
    AppendLine(report, kDetailHeader);
    AppendLine(report, PlayerDetailCells(player));
    AppendLine(report, {});
    AppendLine(report, kAbilityHeader);
    for (const auto& line : block.lines)
        AppendLine(report, line);
    AppendLine(report, {});
    AppendLine(report, kHistoryHeader);
}

std::optional<engine::DataTable> CsvTrainingReport::AbilityScoreArea(std::string_view report) {
    // The end row is exclusive: rows 4, 5 and 6 are taken.
    return AreaTable(report, kAbilityScoreAreaName, kAbilityHeaderLine, kFirstBlockLine, kFirstBlockLine + 3);
}

CsvTrainingReport::ScreenAreas
CsvTrainingReport::ReadScreenAreas(std::istream& report, std::optional<std::string_view> trainingType,
                                   std::size_t lastRows) {
    engine::DataTable abilities{std::string(kAbilityScoreAreaName)};
    engine::DataTable history{std::string(kAllGameHistoryAreaName)};
    std::optional<std::size_t> itemColumn;
    // The newest rows of the game as text, in a ring whose strings keep their storage.
    std::vector<std::string> gameLines(lastRows);
    std::size_t gameRowCount = 0;
    const bool any = ForEachLine(report, [&](std::size_t index, std::string_view line) {
        if (index == kAbilityHeaderLine) AddHeaderColumns(abilities, line);
        if (index >= kFirstBlockLine && index <= kLastBlockLine && !Trim(line).empty())
            abilities.AddRow(RowCells(line, abilities.Columns().size()));
        if (!trainingType) return index < kLastBlockLine;
        if (index == kHistoryHeaderLine) {
            AddHeaderColumns(history, line);
            // The game's column is looked up by its header name; when the header lacks it, no
            // history row is kept.
            itemColumn = history.ColumnIndex(kHistoryHeader[0]);
        }
        // The test for zero rows also guards the remainder below from dividing by zero.
        if (index < kFirstHistoryLine || !itemColumn || lastRows == 0 || Trim(line).empty()) return true;
        // The cell is compared as it stands, untrimmed, so a blank beside the name makes it a
        // different game.
        if (CellAt(line, *itemColumn) != *trainingType) return true;
        // The count runs on while the slot wraps around. With three slots and five matching rows,
        // rows 3 and 4 (from 0) overwrite slots 0 and 1, leaving rows 3, 4 and 2 in the ring. The
        // text is copied because the line's buffer is reused.
        gameLines[gameRowCount++ % lastRows].assign(line);
        return true;
    });
    ScreenAreas areas;
    if (!any) return areas;
    const std::size_t kept = std::min(gameRowCount, lastRows);
    // Starts at the oldest row kept, so the table runs from oldest to newest: in the example above
    // i goes from 2 to 4 and reads slots 2, 0 and 1.
    for (std::size_t i = gameRowCount - kept; i < gameRowCount; ++i)
        history.AddRow(RowCells(gameLines[i % lastRows], history.Columns().size()));
    areas.abilityScoreArea = std::move(abilities);
    if (trainingType) areas.gameHistory = std::move(history);
    return areas;
}

std::optional<engine::DataTable> CsvTrainingReport::AllGameHistoryArea(std::string_view report) {
    return AreaTable(report, kAllGameHistoryAreaName, kHistoryHeaderLine, kFirstHistoryLine,
                     std::numeric_limits<std::size_t>::max());
}

std::string CsvTrainingReport::AccuracyText(int totalNumber, int answerNumber) {
    float accuracy = 0.0f;
    // Also keeps a total of zero out of the division.
    if (answerNumber > 0 && totalNumber > 0)
        accuracy = static_cast<float>(answerNumber) / static_cast<float>(totalNumber) * 100.0f;
    return engine::Format::Float(accuracy) + "%";
}

float CsvTrainingReport::RadarValue(long long score, int maximumScore) {
    if (maximumScore <= 0) return 0.0f;
    // 1500 of 2000 gives 0.75 * 20 = 15. A score above the maximum is held at 20 below, while a
    // negative one stays negative.
    const float radar = static_cast<float>(score) / static_cast<float>(maximumScore) * kRadarMaximum;
    return std::min(radar, static_cast<float>(kRadarMaximum));
}

// As nothing is quoted, a raw comma would shift all later cells and a line break would split the
// row. A carriage return and line feed pair becomes two blanks.
std::string CsvTrainingReport::Cell(std::string_view text) {
    std::string cell;
    cell.reserve(text.size());
    for (char c : text) {
        if (c == ',')
            cell += "，";
        else if (c == '\n' || c == '\r')
            cell += ' ';
        else
            cell += c;
    }
    return cell;
}

CsvTrainingReport::Cells CsvTrainingReport::PlayerDetailCells(const Player& player) {
    // A missing or unreadable sex is written as GENDER_WOMEN.
    const int sex = engine::Parse::Int(TextOf(player.sex)).value_or(SystemUtility::GENDER_WOMEN);
    return {Cell(TextOf(player.member_id)),
            Cell(SystemUtility::QuelmarDecodeOrEmpty(player.name, "name")),
            Cell(SystemUtility::QuelmarDecodeOrEmpty(player.area_name, "area_name")),
            SystemUtility::GetGender(sex),
            AgeCell(player.birthday),
            Cell(TextOf(player.height)),
            Cell(TextOf(player.weight)),
            Cell(TextOf(player.birthday))};
}

// The order must agree with kHistoryHeader and kRowCells; a cell added or moved here alone would
// make new rows fail the damage check.
CsvTrainingReport::Cells CsvTrainingReport::HistoryCells(const GamePlayedDataJsonObject& session) {
    return {Cell(TextOf(session.training_type)),
            Cell(TextOf(session.training_date)),
            engine::Format::Float(session.training_time),
            engine::Format::Int(session.difficulty),
            engine::Format::Int(session.total_number),
            engine::Format::Int(session.answer_number),
            AccuracyText(session.total_number, session.answer_number),
            engine::Format::Int(session.fraction)};
}

std::string CsvTrainingReport::AgeCell(const std::optional<std::string>& birthday) {
    if (!birthday) return "";
    const auto date = engine::DateFormat::ParseLenient(*birthday);
    if (!date) return "";
    // Age is taken from the local date at the time of writing, so each rebuild refreshes it.
    const auto today = engine::LocalDateTime::FromTimePoint(engine::Time::Now());
    return engine::Format::Int(SystemUtility::CalculateAge(*date, today));
}

// Every count starts at "0", which lets the first session's score become the average as it is.
CsvTrainingReport::AbilityBlock CsvTrainingReport::FreshBlock() {
    AbilityBlock block;
    const std::array<std::string_view, 3> labels{kScoreLabel, kCountLabel, kRadarLabel};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        block.lines[i].assign(kBlockCells, "0");
        block.lines[i][0] = std::string(labels[i]);
    }
    return block;
}

CsvTrainingReport::AbilityBlock CsvTrainingReport::BlockFrom(const std::vector<std::string_view>& oldLines) {
    if (oldLines.size() < kFirstBlockLine + 3) return FreshBlock();
    AbilityBlock block;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        for (auto cell : SplitCells(Trim(oldLines[kFirstBlockLine + i])))
            block.lines[i].emplace_back(cell);
        // One short line discards the whole block, because scores, counts and radar values only
        // make sense together. It also ensures that CountSession finds every ability's cell.
        if (block.lines[i].size() < kBlockCells) {
            engine::Log::Error("訓練報表的能力區不完整，改用新的能力區");
            return FreshBlock();
        }
    }
    return block;
}

void CsvTrainingReport::CountSession(AbilityBlock& block, const GamePlayedDataJsonObject& session) {
    const int ability = static_cast<int>(session.training_ability_type);
    // The callers still write the session's history row; only the averages leave it out. The check
    // also keeps the index within the block's cells.
    if (ability < kFirstAbility || ability > kLastAbility) {
        engine::Log::Error("未知的訓練能力 " + engine::Format::Int(ability) + "，能力區不變");
        return;
    }
    const auto k = static_cast<std::size_t>(ability);
    auto& [scores, counts, radars] = block.lines;
    const long long oldScore = WholeNumberOrZero(scores, k);
    // A negative count is taken as 0, so the divisor below is at least 1.
    const long long oldCount = std::max(0LL, WholeNumberOrZero(counts, k));
    // A running average rebuilt from the stored average and count, cut to a whole number: 80 over
    // 4 sessions and a new 93 give (320 + 93) / 5 = 82. Both stored values fit an int, so their
    // product fits a long long.
    long long score = (oldScore * oldCount + session.fraction) / (oldCount + 1);
    // The cap is this session's maximum, even where earlier sessions had a higher one.
    score = std::min(score, static_cast<long long>(session.maximum_score));
    scores[k] = engine::Format::Int(score);
    counts[k] = engine::Format::Int(oldCount + 1);
    // Derived from the new average, not from this session's score: 82 of 100 gives 16.4.
    radars[k] = engine::Format::Float(RadarValue(score, session.maximum_score));
}

// Cells are whole numbers the report wrote itself; anything else, or one beyond int, counts as 0.
long long CsvTrainingReport::WholeNumberOrZero(const Cells& cells, std::size_t index) {
    // The index is not checked here; CountSession passes only ability cells, and a block line has
    // at least kBlockCells.
    return engine::Parse::Int(cells[index]).value_or(0);
}

std::optional<engine::DataTable> CsvTrainingReport::AreaTable(std::string_view report,
                                                              std::string_view tableName,
                                                              std::size_t headerLine, std::size_t firstRow,
                                                              std::size_t endRow) {
    // Callers can tell an empty report, which gives none, from one too short to have the header
    // line, which gives a table without columns.
    if (report.empty()) return std::nullopt;
    const auto lines = SplitLines(report);
    engine::DataTable table{std::string(tableName)};
    if (lines.size() <= headerLine) return table;
    AddHeaderColumns(table, lines[headerLine]);
    const std::size_t columns = table.Columns().size();
    for (std::size_t i = firstRow; i < lines.size() && i < endRow; ++i)
        if (!Trim(lines[i]).empty()) table.AddRow(RowCells(lines[i], columns));
    return table;
}

std::optional<std::string_view> CsvTrainingReport::CellAt(std::string_view line, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) return std::nullopt;
        start = comma + 1;
    }
    // When no further comma is found, the length becomes a very large number and substr cuts it at
    // the line's end, which is right for the last cell.
    return line.substr(start, line.find(',', start) - start);
}

void CsvTrainingReport::AddHeaderColumns(engine::DataTable& table, std::string_view headerLine) {
    // Header names are trimmed so that a lookup by name works, whereas RowCells keeps row cells
    // untouched.
    for (auto name : SplitCells(headerLine))
        table.AddColumn(std::string(Trim(name)));
}

// Cells as they stand, one a column from the start of the line; missing ones stay empty.
std::vector<std::optional<std::string>> CsvTrainingReport::RowCells(std::string_view line,
                                                                    std::size_t columns) {
    const auto cells = SplitCells(line);
    std::vector<std::optional<std::string>> row(columns);
    // Cells beyond the header's columns are dropped.
    for (std::size_t c = 0; c < columns && c < cells.size(); ++c)
        row[c] = std::string(cells[c]);
    return row;
}

std::optional<std::string_view> CsvTrainingReport::HistoryPart(std::string_view report) {
    std::size_t start = 0;
    for (std::size_t line = 0; line < kFirstHistoryLine; ++line) {
        const std::size_t end = report.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
    // Nine line feeds with nothing after them give an empty history, which is not the same as
    // none.
    return report.substr(start);
}

CsvTrainingReport::CopiedRows CsvTrainingReport::AppendHistoryRows(std::string& report,
                                                                   std::string_view rows) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    CopiedRows copied;
    // runStart marks the beginning of rows accepted but not yet copied; start is the line being
    // looked at.
    std::size_t runStart = 0, start = 0;
    while (start < rows.size()) {
        std::size_t end = rows.find('\n', start);
        const bool lastLine = end == std::string_view::npos;
        if (lastLine) end = rows.size();
        if (!lastLine) ++copied.lineFeeds;
        const std::string_view line = rows.substr(start, end - start);
        // Rows as the report writes them go on in one piece with their neighbours; others are trimmed
        // (a last row without its line feed gets one) and blank ones dropped.
        if (!lastLine && !line.empty() && !isSpace(line.front()) && !isSpace(line.back())) {
            ++copied.kept;
        } else {
            // Copies the waiting run up to this line before the trimmed row, which keeps the
            // order. For "A\n B\nC\n" the run "A\n" goes first, then "B\n", and "C\n" follows
            // after the loop.
            report.append(rows.substr(runStart, start - runStart));
            if (const auto row = Trim(line); !row.empty()) {
                report.append(row);
                report += '\n';
                ++copied.kept;
            }
            // After a last line without a line feed this lies past the end, so the final append
            // below adds nothing twice.
            runStart = end + 1;
        }
        start = end + 1;
    }
    if (runStart < rows.size()) report.append(rows.substr(runStart));
    return copied;
}

std::vector<std::string_view> CsvTrainingReport::SplitLines(std::string_view text, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    // Comparing with "<=" yields the empty last line of a text that ends with a line feed: "a\n"
    // gives "a" and "".
    while (start <= text.size() && lines.size() < maxLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Always gives at least one cell, even for an empty line, so a caller may read the first without
// asking. Neighbouring commas give empty cells: "a,,b" has three.
std::vector<std::string_view> CsvTrainingReport::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(',', start);
        if (end == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view CsvTrainingReport::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

// Writes the cells unchanged, so free text must have gone through Cell before. The closing line
// feed is what HistoryPart counts and RowsAsWritten requires.
void CsvTrainingReport::AppendLine(std::string& report, const Cells& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) report += ',';
        report += cells[i];
    }
    report += '\n';
}
