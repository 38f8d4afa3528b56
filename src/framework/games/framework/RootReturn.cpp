#include "games/framework/RootReturn.h"

#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"

#include <string>

namespace Games::Common {

void RootReturn::Go() {
    engine::SceneManager::LoadScene(std::string(SystemUtility::RootSceneName));
}

} // namespace Games::Common
