/*
 * Leaves for the root scene through one static call, so callers need no scene name.
 */
#include "framework/games/RootReturn.h"

#include "core/SceneNames.h"
#include "core/SystemUtility.h"

#include "engine/core/SceneManager.h"

#include <string>

namespace Games::Common {

void RootReturn::Go() {
    engine::SceneManager::LoadScene(SceneNames::kRoot);
}

} // namespace Games::Common
