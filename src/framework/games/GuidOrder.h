#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Games::Common {

// Puts items in the order of the hash of a fresh GUID drawn for each, ascending; equal keys keep their
// order.
template <class T> void PutInGuidOrder(std::vector<T>& items) {
    std::vector<std::pair<int, T>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items)
        keyed.emplace_back(engine::Random::GuidHashKey(), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& entry : keyed)
        items.push_back(std::move(entry.second));
}

} // namespace Games::Common
