#pragma once

#include "calibration/BotTable.h"
#include "calibration/PlayerModel.h"

#include "support/GameSessionFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AssetDatabase;
class GameDataScriptableObject;

namespace calibration {

// One played session: the score the result scene received and how it went.
struct SessionScore {
    int score = 0;
    int answers = 0;
    int rightAnswers = 0;
    bool reachedResult = false;
};

// Plays whole sessions of a game on the shipped assets, the way a player would: from the guide's start
// button at the asset's default length and difficulty, through the real game scene, to the result
// scene, on the virtual clock.
class CalibrationFixture : public support::GameSessionFixture {
public:
    CalibrationFixture();
    ~CalibrationFixture() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine, the shipped assets and the game's draws seeded with `seed`.
    SessionScore PlaySession(const BotEntry& entry, const PlayerModel& player, std::uint32_t seed);
    // The scores of one session per seed, 1 to `sessions`.
    std::vector<SessionScore> PlaySessions(const BotEntry& entry, const PlayerModel& player, int sessions);

    // The shipped asset of the game last played.
    [[nodiscard]] GameDataScriptableObject* gameData() const { return gameData_; }

private:
    void LoadShippedAssets();
    bool StartFromGuide(const BotEntry& entry);
    void PlayUntilResult(const std::string& tag, GameBot& bot, const PlayerModel& player, std::uint32_t seed);

    std::unique_ptr<AssetDatabase> assets_;
    GameDataScriptableObject* gameData_ = nullptr;
};

} // namespace calibration
