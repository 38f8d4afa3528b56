#pragma once

#include "games/bm01/JuiceRows.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Games::BM01 {

// The four rows of falling drops: one drop picture shown per row, in the row's column.
class JuiceDropHandler : public engine::Component {
public:
    // Raised after each fall.
    engine::DesignEvent<> OnJuiceDroping;
    // Three drop pictures per row, indexed by JuicePosition; first is the top row, forth the bottom.
    std::vector<engine::GameObject*> lt_firstRow;
    std::vector<engine::GameObject*> lt_secondRow;
    std::vector<engine::GameObject*> lt_thirdRow;
    std::vector<engine::GameObject*> lt_forthRow;

    // Draws the four columns and shows each row's drop.
    void InitializeJuicePosition();
    // The drops fall one row, a new one appears at the top.
    void JuiceDropEffect();
    // Hides the row's old drop and shows its new one, when they differ.
    static void FreshTargetRowSprite(const std::vector<engine::GameObject*>& lt_rowRenderer, int reserveNum,
                                     int newNum);

    [[nodiscard]] int currentFirstRowPosition() const { return rows_.column(0); }
    [[nodiscard]] int currentSecondRowPosition() const { return rows_.column(1); }
    [[nodiscard]] int currentThirdRowPosition() const { return rows_.column(2); }
    [[nodiscard]] int currentForthRowPosition() const { return rows_.column(3); }
    [[nodiscard]] JuicePosition target() const { return rows_.target(); }

private:
    [[nodiscard]] const std::vector<engine::GameObject*>& Row(int row) const;
    static void Show(const std::vector<engine::GameObject*>& row, int column, bool shown);

    JuiceRows rows_;
};

} // namespace Games::BM01
