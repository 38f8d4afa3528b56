#pragma once

#include "core/TrainingNormJsonObject.h"

#include "engine/data/DataTable.h"
#include "engine/data/LocalDateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Games::Common {

// The numbers of the result screens, apart from any scene: grade letters against the age norm, the
// previous score, the ability gauges with the complex score and brain age, and the gauge shares.
class TrainingResultFigures {
public:
    TrainingResultFigures() = delete;

    static constexpr std::string_view kLetterAbove = "A";
    static constexpr std::string_view kLetterBelow = "C";
    // Shown when a score cannot be graded (no norm, no row for the bracket, unreadable values).
    static constexpr std::string_view kNeutralLetter = "-";
    static constexpr int kMaximumAgeBracket = 20;
    static constexpr float kRadarMaximum = 20.0f;
    static constexpr std::string_view kItemColumn = "項目";
    static constexpr std::string_view kScoreColumn = "分數";

    // The four abilities the screen shows, by their columns of the ability table.
    struct Abilities {
        float reflexes = 0;      // column 1, reaction
        float concentration = 0; // column 2, attention
        float memory = 0;        // column 4
        float logic = 0;         // column 5
    };
    struct AbilityRows {
        Abilities scores; // the score row, each value cut to a whole number
        Abilities radar;  // the radar row, 0 to 20
    };

    // Age divided by 5, cut toward zero.
    [[nodiscard]] static int GerAgeRangeIndex(int age);
    // The bracket of the norm rows: GerAgeRangeIndex clamped to 0 ... 20.
    [[nodiscard]] static int AgeBracket(int age);
    // "A" at or above the bracket's average score, "C" below it, kNeutralLetter when it cannot be graded.
    [[nodiscard]] static std::string GetLevel(int score, const std::optional<TrainingNormJsonObject>& norm,
                                              const std::optional<std::string>& birthday,
                                              const engine::LocalDateTime& today);
    // The score of the session before this one (the second-to-last row of the game); none without one,
    // so a first session never reads as a previous score of 0.
    [[nodiscard]] static std::optional<int> PreviousScore(const std::optional<engine::DataTable>& history,
                                                          std::string_view trainingType);
    // The score and radar rows; none without a table of at least three rows.
    [[nodiscard]] static std::optional<AbilityRows>
    ReadAbilities(const std::optional<engine::DataTable>& abilityTable);
    // The mean of the radar values above 0, cut to a whole number; 0 when none is above 0.
    [[nodiscard]] static int ComplexScore(const Abilities& radar);
    // A radar value as a gauge value, 0 to 100.
    [[nodiscard]] static float GaugeValue(float radar);
    // part / whole × 100; 0 for a whole of 0.
    [[nodiscard]] static float Percent(float part, float whole);
    // part / whole; 0 for a whole of 0.
    [[nodiscard]] static float Share(float part, float whole);

private:
    [[nodiscard]] static std::optional<int> AverageScoreOf(const TrainingNormJsonObject& norm, int bracket);
    [[nodiscard]] static float CellAsReal(const engine::DataTable::Row& row, std::size_t column);
    [[nodiscard]] static Abilities AbilitiesOf(const engine::DataTable::Row& row);
};

} // namespace Games::Common
