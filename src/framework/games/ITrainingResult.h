#pragma once

class GameDataScriptableObject;

namespace Games::Common {

// A result scene's receiver of the finished session: the ending game injects its settings asset and
// waits until GameData reads it back.
class ITrainingResult {
public:
    virtual ~ITrainingResult() = default;
    [[nodiscard]] virtual GameDataScriptableObject* GameData() const = 0;
    virtual void InjectGameData(GameDataScriptableObject* gameData) = 0;
};

} // namespace Games::Common
