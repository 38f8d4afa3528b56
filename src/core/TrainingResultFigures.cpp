/*
 * Computes result-screen figures purely from the data passed in, today's date included, so the
 * same input gives the same figures. Grading goes from birthday to age, five-year bracket, norm
 * row and bound, and a step that fails ends in the neutral letter. Reading a table checks the
 * named columns and the row count before a row is picked. Ability cells that cannot be read become
 * 0, which the complex score then leaves out.
 */
#include "core/TrainingResultFigures.h"

#include "core/SystemUtility.h"

#include "engine/core/Log.h"
#include "engine/data/DateFormat.h"
#include "engine/data/Format.h"
#include "engine/data/Parse.h"

#include <algorithm>
#include <cmath>

namespace Games::Common {
namespace {

constexpr int kYearsPerBracket = 5;
constexpr std::size_t kScoreRow = 0;
constexpr std::size_t kRadarRow = 2;
// Follows from kRadarRow, since index 2 exists only with three rows or more. Rows are counted
// after those without an item have been filtered out.
constexpr std::size_t kAbilityRowCount = 3;
constexpr std::size_t kReactionColumn = 1;
constexpr std::size_t kAttentionColumn = 2;
constexpr std::size_t kMemoryColumn = 4;
constexpr std::size_t kLogicColumn = 5;
constexpr float kFullPercent = 100.0f;
// The "A" bound is the average plus this, cut toward zero, in single precision.
constexpr float kLetterMargin = 0.2f;

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

int TrainingResultFigures::GerAgeRangeIndex(int age) {
    return static_cast<int>(std::trunc(static_cast<double>(age) / kYearsPerBracket));
}

int TrainingResultFigures::AgeBracket(int age) {
    // Age 64 gives 12. Ages from 100 up share bracket 20, and the negative age of a birthday in
    // the future falls in bracket 0.
    return std::clamp(GerAgeRangeIndex(age), 0, kMaximumAgeBracket);
}

std::string TrainingResultFigures::GetLevel(int score, const std::optional<TrainingNormJsonObject>& norm,
                                            const std::optional<std::string>& birthday,
                                            const engine::LocalDateTime& today) {
    if (!norm) {
        engine::Log::Error("沒有常模，無法評等");
        return std::string(kNeutralLetter);
    }
    // A guest has no birthday: nothing to grade by, and nothing wrong.
    if (!birthday || birthday->empty()) {
        engine::Log::Info("玩家沒有生日，不評等");
        return std::string(kNeutralLetter);
    }
    const auto birthDate = engine::DateFormat::ParseLenient(*birthday);
    if (!birthDate) {
        engine::Log::Error("玩家的生日無法讀取，無法評等");
        return std::string(kNeutralLetter);
    }
    const int bracket = AgeBracket(SystemUtility::CalculateAge(*birthDate, today));
    const auto average = AverageScoreOf(*norm, bracket);
    if (!average) return std::string(kNeutralLetter);
    // With an average of 12 the sum 12.2 is cut to 12, so a score of 12 earns the upper letter and
    // 11 the lower one.
    const int bound = static_cast<int>(static_cast<float>(*average) + kLetterMargin);
    // The design's middle letter needs a band between the bounds, which whole numbers never fall in.
    return std::string(score >= bound ? kLetterAbove : kLetterBelow);
}

std::optional<int> TrainingResultFigures::AverageScoreOf(const TrainingNormJsonObject& norm, int bracket) {
    const std::string age = engine::Format::Int(bracket);
    // Ages are compared as text, so a row must hold the exact digits, 5 and not 05. A null age
    // matches nothing, and of duplicate rows the first is used.
    const auto row =
        std::find_if(norm.data.begin(), norm.data.end(), [&](const auto& r) { return r.age == age; });
    if (row == norm.data.end()) {
        engine::Log::Error("常模 " + norm.training_type.value_or("") + " 沒有年齡區間 " + age + "，無法評等");
        return std::nullopt;
    }
    const auto average = row->avg_score ? engine::Parse::Int(*row->avg_score) : std::nullopt;
    if (!average)
        engine::Log::Error("常模 " + norm.training_type.value_or("") + " 年齡區間 " + age +
                           " 的 avg_score 不是整數，無法評等");
    return average;
}

std::optional<int> TrainingResultFigures::PreviousScore(const std::optional<engine::DataTable>& history,
                                                        std::string_view trainingType) {
    // A missing table or column gives no score and no log entry, unlike the unreadable score cell
    // further down.
    if (!history || !history->ColumnIndex(kItemColumn) || !history->ColumnIndex(kScoreColumn))
        return std::nullopt;
    const auto rows =
        history->Select(engine::DataTable::ColumnEquals(std::string(kItemColumn), std::string(trainingType)));
    // The current session is already the last row.
    if (rows.size() < 2) return std::nullopt;
    // The size check above keeps size() - 2 from wrapping round. With scores 30, 45 and 50 for the
    // game this picks 45.
    const auto& cell = rows[rows.size() - 2]->Get(kScoreColumn);
    const auto score = cell ? engine::Parse::Int(*cell) : std::nullopt;
    if (!score) engine::Log::Error("歷史紀錄的分數不是整數，不顯示上次分數");
    return score;
}

std::optional<TrainingResultFigures::AbilityRows>
TrainingResultFigures::ReadAbilities(const std::optional<engine::DataTable>& abilityTable) {
    if (!abilityTable || !abilityTable->ColumnIndex(kItemColumn)) return std::nullopt;
    const auto rows = abilityTable->Select(engine::DataTable::ColumnPresent(std::string(kItemColumn)));
    if (rows.size() < kAbilityRowCount) return std::nullopt;
    AbilityRows abilities;
    abilities.radar = AbilitiesOf(*rows[kRadarRow]);
    const auto scores = AbilitiesOf(*rows[kScoreRow]);
    // Only the scores lose their fractions here; the radar values keep theirs, and ComplexScore
    // cuts just the mean.
    abilities.scores = {std::trunc(scores.reflexes), std::trunc(scores.concentration),
                        std::trunc(scores.memory), std::trunc(scores.logic)};
    return abilities;
}

TrainingResultFigures::Abilities TrainingResultFigures::AbilitiesOf(const engine::DataTable::Row& row) {
    return {CellAsReal(row, kReactionColumn), CellAsReal(row, kAttentionColumn),
            CellAsReal(row, kMemoryColumn), CellAsReal(row, kLogicColumn)};
}

float TrainingResultFigures::CellAsReal(const engine::DataTable::Row& row, std::size_t column) {
    const auto& cell = row.Get(column);
    const auto value = cell ? engine::Parse::Float(*cell) : std::nullopt;
    // A missing cell, unreadable text, an infinity and NaN all become 0, so later sums and casts
    // work on finite cells.
    return FiniteOrZero(value.value_or(0.0f));
}

int TrainingResultFigures::ComplexScore(const Abilities& radar) {
    float sum = 0;
    int count = 0;
    for (const float value : {radar.reflexes, radar.concentration, radar.memory, radar.logic}) {
        // A 0 may stand for a cell that could not be read, so it does not pull the mean down: 15,
        // 0, 12 and 10 give 37 / 3, cut to 12.
        if (value <= 0) continue;
        sum += value;
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(sum / static_cast<float>(count));
}

float TrainingResultFigures::GaugeValue(float radar) {
    // A radar value of 15 gives 15 / 20 × 100 = 75. The value is made finite first, because Share
    // only looks at the whole.
    return Percent(FiniteOrZero(radar), kRadarMaximum);
}

float TrainingResultFigures::Percent(float part, float whole) {
    return Share(part, whole) * kFullPercent;
}

float TrainingResultFigures::Share(float part, float whole) {
    return whole == 0 ? 0.0f : part / whole;
}

} // namespace Games::Common
