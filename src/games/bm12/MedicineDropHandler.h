#pragma once

#include "games/bm12/MedicineRows.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine::ui {
class Image;
}

namespace Games::BM12 {

// The three rows on screen. Each row has one renderer per bowl position, and shows its medicine by
// having only the renderer at the medicine's position visible.
class MedicineDropHandler : public engine::Component {
public:
    using Renderers = std::vector<engine::ui::Image*>;

    // The pictures for bowl positions 0 … 4 (chosen by position, not by row).
    std::vector<Common::Picture> firstRowMedicineSprites;
    std::vector<Common::Picture> secondRowMedicineSprites;
    std::vector<Common::Picture> thirdRowMedicineSprites;
    std::vector<Common::Picture> forthRowMedicineSprites;
    std::vector<Common::Picture> fifthRowMedicineSprites;
    // Top, middle and bottom row on screen.
    Renderers lt_firstRow;
    Renderers lt_secondRow;
    Renderers lt_thirdRow;
    engine::DesignEvent<> OnMedicineDrop;

    void InitializeMedicinePosition();
    // The drop after a right tap: every row down by one, a new medicine on top.
    void MedicineDropEffect();
    [[nodiscard]] DisplayMedicineData GetRandomDisplayMedicineData() const {
        return rows_.GetRandomDisplayMedicineData();
    }
    // Shows the new medicine in place of the old one.
    static void FreshTargetRowSprite(const Renderers& row, const DisplayMedicineData& oldData,
                                     const DisplayMedicineData& newData);

    [[nodiscard]] const DisplayMedicineData& currentFirstRowData() const { return rows_.top(); }
    [[nodiscard]] const DisplayMedicineData& currentSecondRowData() const { return rows_.middle(); }
    // The target.
    [[nodiscard]] const DisplayMedicineData& currentThirdRowData() const { return rows_.bottom(); }

    // A test may script the draws.
    void SetDraw(MedicineRows::Draw draw) { draw_ = std::move(draw); }

private:
    [[nodiscard]] MedicineRows::PictureLists PictureLists() const;
    static void ShowOnly(const Renderers& row, const DisplayMedicineData& data);

    MedicineRows::Draw draw_ = MedicineRows::FromEngineRandom();
    MedicineRows rows_;
};

} // namespace Games::BM12
