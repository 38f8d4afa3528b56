#pragma once

#include "games/bm12/BowlPosition.h"
#include "games/bm12/DisplayMedicineData.h"

#include <array>
#include <functional>
#include <vector>

namespace Games::BM12 {

// The three rows of medicine above the bowls, top to bottom; the bottom row is the target. A drop moves
// every row down by one and draws a new medicine for the top.
class MedicineRows {
public:
    // A whole number in [min, maxExclusive); a test may script it.
    using Draw = std::function<int(int min, int maxExclusive)>;
    // The pictures a medicine may have at each bowl position.
    using PictureLists = std::array<std::vector<Common::Picture>, kBowlCount>;

    [[nodiscard]] static Draw FromEngineRandom();

    MedicineRows();
    MedicineRows(PictureLists pictures, Draw draw);

    // Any position, then any picture of that position's list; draws are independent, so rows may share
    // a position.
    [[nodiscard]] DisplayMedicineData GetRandomDisplayMedicineData() const;
    // Draws the top, the middle and the bottom row, in that order.
    void Initialize();
    void Drop();

    [[nodiscard]] const DisplayMedicineData& top() const { return top_; }
    [[nodiscard]] const DisplayMedicineData& middle() const { return middle_; }
    [[nodiscard]] const DisplayMedicineData& bottom() const { return bottom_; }

private:
    PictureLists pictures_;
    Draw draw_;
    DisplayMedicineData top_, middle_, bottom_;
};

} // namespace Games::BM12
