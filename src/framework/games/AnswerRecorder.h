#pragma once

#include "core/AnswerElement.h"

class GameDataScriptableObject;

namespace Games::Common {

// Writes a session's answers into its settings asset: one AnswerLevel per difficulty the session
// reached, each numbering its own answers from 1.
class AnswerRecorder {
public:
    static void OpenLevel(GameDataScriptableObject& gameData, int difficulty);
    // Opens the level only when the session has none of that difficulty yet.
    static void OpenLevelIfMissing(GameDataScriptableObject& gameData, int difficulty);
    [[nodiscard]] static bool HasLevel(const GameDataScriptableObject& gameData, int difficulty);
    // Appends to the first level of that difficulty; a missing level is logged and opened, so no
    // answer is lost.
    static const AnswerElement& Record(GameDataScriptableObject& gameData, int difficulty, bool isCorrect,
                                       double seconds, int score);
};

} // namespace Games::Common
