/*
 * Keeps the drop pictures in step with the columns held in rows_. Setup draws the columns and
 * shows one picture per row. Each later fall shifts the columns first, then redraws only the rows
 * whose column changed, and raises its event last, so a listener already reads the new target.
 */
#include "games/bm01/JuiceDropHandler.h"

#include "engine/core/GameObject.h"

namespace Games::BM01 {

void JuiceDropHandler::InitializeJuicePosition() {
    rows_.Initialize(JuiceRows::FromEngineRandom());
    for (int row = 0; row < JuiceRows::kRowCount; ++row)
        Show(Row(row), rows_.column(row), true);
}

void JuiceDropHandler::JuiceDropEffect() {
    const auto before = rows_.Drop(JuiceRows::FromEngineRandom());
    // With columns 2, 0, 1, 1 and a new draw of 0, the rows become 0, 2, 0, 1 and the bottom row
    // is left alone.
    for (int row = 0; row < JuiceRows::kRowCount; ++row)
        FreshTargetRowSprite(Row(row), before[static_cast<std::size_t>(row)], rows_.column(row));
    OnJuiceDroping.Invoke();
}

void JuiceDropHandler::FreshTargetRowSprite(const std::vector<engine::GameObject*>& lt_rowRenderer,
                                            int reserveNum, int newNum) {
    if (reserveNum == newNum) return;
    Show(lt_rowRenderer, reserveNum, false);
    Show(lt_rowRenderer, newNum, true);
}

const std::vector<engine::GameObject*>& JuiceDropHandler::Row(int row) const {
    switch (row) {
    case 0:
        return lt_firstRow;
    case 1:
        return lt_secondRow;
    case 2:
        return lt_thirdRow;
    default:
        return lt_forthRow;
    }
}

void JuiceDropHandler::Show(const std::vector<engine::GameObject*>& row, int column, bool shown) {
    const auto index = static_cast<std::size_t>(column);
    if (column >= 0 && index < row.size() && row[index]) row[index]->SetActive(shown);
}

} // namespace Games::BM01
