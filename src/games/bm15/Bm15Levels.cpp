/*
 * Holds the digit rows and button gaps for each band of levels. Both functions must split the
 * levels at the same points, since the gap goes with the number of buttons: three digits at 200,
 * six at 0.
 */
#include "games/bm15/Bm15Levels.h"

namespace Games::BM15 {

// The right digit is five minus the ball's value, so this row can answer only values 5, 3 and 1.
const std::vector<int> Bm15Levels::openAnswerButtons_type1{0, 2, 4};
const std::vector<int> Bm15Levels::openAnswerButtons_type2{1, 2, 3, 4};
const std::vector<int> Bm15Levels::openAnswerButtons_type3{1, 2, 3, 4, 5};
const std::vector<int> Bm15Levels::openAnswerButtons_type4{0, 1, 2, 3, 4, 5};

const std::vector<int>& Bm15Levels::DigitRow(int level) {
    if (level >= 1 && level <= 3) return openAnswerButtons_type1;
    if (level >= 4 && level <= 6) return openAnswerButtons_type2;
    if (level >= 7 && level <= 8) return openAnswerButtons_type3;
    return openAnswerButtons_type4;
}

float Bm15Levels::ButtonSpacing(int level) {
    if (level >= 1 && level <= 3) return 200;
    if (level >= 4 && level <= 6) return 150;
    if (level >= 7 && level <= 8) return 50;
    return 0;
}

} // namespace Games::BM15
