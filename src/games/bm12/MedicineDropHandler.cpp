/*
 * Shows the state of MedicineRows through three lists of renderers. InitializeMedicinePosition has
 * to run first to draw the rows, then each MedicineDropEffect moves them and redraws.
 */
#include "games/bm12/MedicineDropHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Games::BM12 {

MedicineRows::PictureLists MedicineDropHandler::PictureLists() const {
    return {firstRowMedicineSprites, secondRowMedicineSprites, thirdRowMedicineSprites,
            forthRowMedicineSprites, fifthRowMedicineSprites};
}

void MedicineDropHandler::InitializeMedicinePosition() {
    // Built anew here so that it takes in the picture lists and the draw function set since
    // construction.
    rows_ = MedicineRows(PictureLists(), draw_);
    rows_.Initialize();
    ShowOnly(lt_firstRow, rows_.top());
    ShowOnly(lt_secondRow, rows_.middle());
    ShowOnly(lt_thirdRow, rows_.bottom());
}

void MedicineDropHandler::MedicineDropEffect() {
    // Copies, not references, because Drop overwrites the rows they come from.
    const auto oldTop = rows_.top(), oldMiddle = rows_.middle(), oldBottom = rows_.bottom();
    rows_.Drop();
    FreshTargetRowSprite(lt_thirdRow, oldBottom, rows_.bottom());
    FreshTargetRowSprite(lt_secondRow, oldMiddle, rows_.middle());
    FreshTargetRowSprite(lt_firstRow, oldTop, rows_.top());
    // Invoked last, so listeners already find the new rows and target.
    OnMedicineDrop.Invoke();
}

void MedicineDropHandler::FreshTargetRowSprite(const Renderers& row, const DisplayMedicineData& oldData,
                                               const DisplayMedicineData& newData) {
    // Always redrawn, also at an equal position or picture: the row must show where the answer is.
    const auto old = static_cast<std::size_t>(oldData.pos);
    if (old < row.size() && row[old]) row[old]->gameObject().SetActive(false);
    ShowOnly(row, newData);
}

// With pos 3, only the renderer at index 3 is active and gets the picture; a pos beyond the list
// hides the whole row.
void MedicineDropHandler::ShowOnly(const Renderers& row, const DisplayMedicineData& data) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        const bool shown = static_cast<int>(i) == data.pos;
        row[i]->gameObject().SetActive(shown);
        if (shown) data.sprite.ApplyTo(*row[i]);
    }
}

} // namespace Games::BM12
