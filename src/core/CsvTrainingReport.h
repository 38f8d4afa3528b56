#pragma once

#include "core/GamePlayedDataJsonObject.h"
#include "core/Player.h"

#include "engine/data/DataTable.h"

#include <array>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A player's CSV report: details (lines 0-1), the ability block of scores, counts and radar values
// (lines 3-6), and one history row per session (lines 8 on). Cells are joined by "," without
// quoting, so cell texts never carry a "," or a line break. Rebuilding never fails on a damaged
// report: what cannot be read is replaced by fresh content.
class CsvTrainingReport {
public:
    static constexpr std::string_view kAbilityScoreAreaName = "AbilityScoreArea";
    static constexpr std::string_view kAllGameHistoryAreaName = "AllGameHistoryArea";
    static constexpr std::string_view kScoreLabel = "分數";
    static constexpr std::string_view kCountLabel = "次數";
    static constexpr std::string_view kRadarLabel = "雷達分數(0 - 20)";
    static constexpr int kRadarMaximum = 20;

    // The report with session appended as the newest history row and counted into its ability.
    static std::string Rebuild(std::string_view oldReport, const Player& player,
                               const GamePlayedDataJsonObject& session);

    // A report built from nothing but these sessions, in the given order.
    static std::string FromSessions(const Player& player,
                                    const std::vector<GamePlayedDataJsonObject>& sessions);
    // A report that does not read as one: its header lines, its ability block or a history line are not
    // what the report writes (bytes of another file, a cut-off line, a row of the wrong cells). An
    // empty text is no report, not a damaged one.
    static bool IsDamaged(std::string_view report);

    // Lines 3-6 as a table; none for an empty report, no columns when it has no line 3.
    static std::optional<engine::DataTable> AbilityScoreArea(std::string_view report);
    // Lines 8 on as a table, oldest session first; none for an empty report, no columns without line 8.
    static std::optional<engine::DataTable> AllGameHistoryArea(std::string_view report);

    // What a screen shows of a report, read in one pass over its lines: the ability table, and of the
    // history only the newest lastRows rows of one game (by its "項目" cell), so that a long history is
    // never held whole. Without a game the reading stops after the ability block. Both tables are
    // none for an empty report, as the readers above give them.
    struct ScreenAreas {
        std::optional<engine::DataTable> abilityScoreArea;
        std::optional<engine::DataTable> gameHistory;
    };
    static ScreenAreas ReadScreenAreas(std::istream& report, std::optional<std::string_view> trainingType,
                                       std::size_t lastRows);

    // "75%", "66.66667%", "0%" when nothing was right or nothing answered.
    static std::string AccuracyText(int totalNumber, int answerNumber);
    // A session's score as a share of maximumScore on 0-20; 0 when there is no positive maximum.
    static float RadarValue(long long score, int maximumScore);
    // The text made safe for one cell: "," becomes "，", line breaks become blanks.
    static std::string Cell(std::string_view text);

    // A history row's number cell: a real (digits, sign, point, exponent) or a whole number (sign and
    // digits), with a "%" after it or not.
    struct NumberCell {
        bool real = false;
        bool percent = false;
    };

private:
    using Cells = std::vector<std::string>;
    struct AbilityBlock {
        std::array<Cells, 3> lines; // scores, counts, radar values
    };

    static void AppendHead(std::string& report, const Player& player, const AbilityBlock& block);
    static bool IsBlockLine(std::string_view line, std::string_view label);
    // Eight cells of UTF-8 text without control characters, cells 2 to 7 numbers as HistoryCells writes.
    static bool IsHistoryRow(std::string_view line);
    // Every line a row as the report writes it, ended by its line feed: one pass, no copies, as a
    // report holds many rows. False sends the rows through the line by line check.
    static bool RowsAsWritten(std::string_view rows);
    static bool IsTextCell(std::string_view text);
    static bool IsNumberCell(std::string_view text, const NumberCell& rule);
    static Cells PlayerDetailCells(const Player& player);
    static Cells HistoryCells(const GamePlayedDataJsonObject& session);
    static AbilityBlock FreshBlock();
    static AbilityBlock BlockFrom(const std::vector<std::string_view>& oldLines);
    static void CountSession(AbilityBlock& block, const GamePlayedDataJsonObject& session);
    static std::string AgeCell(const std::optional<std::string>& birthday);
    static long long WholeNumberOrZero(const Cells& cells, std::size_t index);

    static std::optional<engine::DataTable> AreaTable(std::string_view report, std::string_view tableName,
                                                      std::size_t headerLine, std::size_t firstRow,
                                                      std::size_t endRow);
    static void AddHeaderColumns(engine::DataTable& table, std::string_view headerLine);
    // The line's cell at index, as RowCells would give it; none past the last cell.
    static std::optional<std::string_view> CellAt(std::string_view line, std::size_t index);
    static std::vector<std::optional<std::string>> RowCells(std::string_view line, std::size_t columns);
    // The text from line 9 on; none when the report has no line 9.
    static std::optional<std::string_view> HistoryPart(std::string_view report);
    struct CopiedRows {
        std::size_t kept = 0;
        std::size_t lineFeeds = 0;
    };
    // Appends the non-blank rows, each trimmed and ended by a line feed.
    static CopiedRows AppendHistoryRows(std::string& report, std::string_view rows);
    static std::vector<std::string_view>
    SplitLines(std::string_view text, std::size_t maxLines = std::numeric_limits<std::size_t>::max());
    static std::vector<std::string_view> SplitCells(std::string_view line);
    static std::string_view Trim(std::string_view text);
    static void AppendLine(std::string& report, const Cells& cells);
};
