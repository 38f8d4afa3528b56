#pragma once

#include "core/Subject.h"

#include <vector>

// Per-app course status of a player; carried, never interpreted.
struct MemberStatus {
    std::vector<Subject> subject;

    template <class V> void Fields(V& v) { v("subject", subject); }
};
