#pragma once

#include "framework/games/GameRuleManager.h"
#include "games/bm12/BowlPosition.h"

namespace Games::BM12 {

class BowlHandler;
class MedicineDropHandler;

// The medicine-bowl game: tap the bowl under the lowest row's medicine; it drops in and the rows move
// down. Only right taps are recorded, all at difficulty 10; wrong taps change nothing.
class Bm12GameRuleManager : public Common::GameRuleManager {
public:
    MedicineDropHandler* medicineDropHandler = nullptr;
    BowlHandler* bowlHandler = nullptr;

    void StartGame() override;
    void StopGame() override;
    void CheckAnswer(BowlPosition bowlPosition);

protected:
    void OnCreate() override;

private:
    // Records one right tap and times the next one from now.
    void FreshPlayerScoreData();
    [[nodiscard]] BowlPosition TargetPosition() const;
};

} // namespace Games::BM12
