/*
 * Keeps the three rows as plain data, apart from the screen. Every new medicine comes from the
 * draw function, position first and picture second, which a scripted draw has to follow.
 */
#include "games/bm12/MedicineRows.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Games::BM12 {

MedicineRows::Draw MedicineRows::FromEngineRandom() {
    return [](int min, int end) { return engine::Random::Range(min, end); };
}

MedicineRows::MedicineRows() : MedicineRows({}, FromEngineRandom()) {}

MedicineRows::MedicineRows(PictureLists pictures, Draw draw)
    : pictures_(std::move(pictures)), draw_(std::move(draw)) {}

DisplayMedicineData MedicineRows::GetRandomDisplayMedicineData() const {
    DisplayMedicineData medicine;
    // The upper bound is exclusive, so a draw gives 0 to 4; the clamp turns a scripted 5 into 4
    // and keeps the list index valid.
    medicine.pos = std::clamp(draw_(0, kBowlCount), 0, kBowlCount - 1);
    const auto& list = pictures_[static_cast<std::size_t>(medicine.pos)];
    if (list.empty()) {
        // A scene without pictures for a position still plays: answers follow positions only.
        engine::Log::Error("藥材位置 " + std::to_string(medicine.pos) + " 沒有圖片");
        return medicine;
    }
    const int count = static_cast<int>(list.size());
    medicine.sprite = list[static_cast<std::size_t>(std::clamp(draw_(0, count), 0, count - 1))];
    return medicine;
}

void MedicineRows::Initialize() {
    top_ = GetRandomDisplayMedicineData();
    middle_ = GetRandomDisplayMedicineData();
    bottom_ = GetRandomDisplayMedicineData();
}

void MedicineRows::Drop() {
    // Bottom first, or a row would be overwritten before it is passed on: positions 1, 4, 2 become
    // new, 1, 4.
    bottom_ = middle_;
    middle_ = top_;
    top_ = GetRandomDisplayMedicineData();
}

} // namespace Games::BM12
