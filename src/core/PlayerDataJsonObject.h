#pragma once

#include "core/Player.h"

#include <vector>

// Reply listing the players of an account; also its cache file.
struct PlayerDataJsonObject {
    std::vector<Player> data;

    template <class V> void Fields(V& v) { v("data", data); }
};
