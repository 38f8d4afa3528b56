#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace bench {

// The process's peak resident memory so far, in MB: a counter to read next to a goal. It never goes
// down, so a case's figure holds for the largest case run before it; run one case alone for its own.
inline double PeakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

inline void ShowGoal(benchmark::State& state, const std::string& goal) {
    state.counters["peak_MB"] = PeakMemoryMB();
    state.SetLabel("goal: " + goal);
}

} // namespace bench
