#pragma once

#include "framework/games/GameScenePair.h"

namespace Games::BM04 {

class Bm04GameLibra;

// The game scene "bm04" and its guide "bm04_guide", built in code.
class Bm04Scenes : public Common::GameScenePair<4> {
public:
    static void BuildGame(engine::Scene& scene, GameDataScriptableObject* gameData,
                          const Common::AnswerSounds& sounds = {});
    static void BuildGuide(engine::Scene& scene, GameDataScriptableObject* gameData);

    // One scale, 600 wide, its left pan sinking; at x, y of parent.
    static Bm04GameLibra& MakeLibra(engine::GameObject& parent, int number, float x, float y);
};

} // namespace Games::BM04
