#pragma once

#include "framework/games/GameRuleManager.h"

#include "engine/core/Ref.h"

namespace calibration {

// In the games that lock a topic once it is answered, the topic is open while it waits for its answer.
template <class Manager> [[nodiscard]] bool TopicOpen(const engine::Ref<Manager>& game) {
    return game.get() && game->isSessionReady() && !game->isAnswer();
}

} // namespace calibration
