#pragma once

#include "core/GamePlayedDataJsonObject.h"

#include <string>

class PlayerConfigureScriptableObject;
namespace Common {
class ISessionRecordUploader;
}

// What saving a session needs of its game's asset, copied when the save starts, so that a game
// started meanwhile on the same asset cannot change what is saved.
struct FinishedSession {
    GamePlayedDataJsonObject record;
    int minutes = 0;
    std::string trainingType;
    bool IsAIRecommended = false;
    PlayerConfigureScriptableObject* playerConfigure = nullptr;
    Common::ISessionRecordUploader* networkSourceRequester = nullptr;
};
