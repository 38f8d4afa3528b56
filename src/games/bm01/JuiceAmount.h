#pragma once

#include <optional>

namespace Games::BM01 {

// How full a bottle looks for its juice count: four steps, each a level position of the juice picture.
class JuiceAmount {
public:
    static constexpr int Juice_LV1_Amount = 30;
    static constexpr int Juice_LV2_Amount = 60;
    static constexpr int Juice_LV3_Amount = 90;
    static constexpr int Juice_LV4_Amount = 120;
    // Juice poured into a bottle per right answer.
    static constexpr int kPerRightAnswer = 6;

    // The step (0 to 3) the juice shows at for the count; none at 120 and more, where it stays put.
    [[nodiscard]] static std::optional<int> LevelFor(int count) {
        if (count < Juice_LV1_Amount) return 0;
        if (count < Juice_LV2_Amount) return 1;
        if (count < Juice_LV3_Amount) return 2;
        if (count < Juice_LV4_Amount) return 3;
        return std::nullopt;
    }
};

} // namespace Games::BM01
