#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace wardwell {

/// Runs a benchmark's iterations, and reports the slow ones that an average hides, in milliseconds.
template <class Step>
void TimeEach(benchmark::State& state, const Step& step) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    state.counters["p99"] = times[times.size() * 99 / 100];
    state.counters["worst"] = times.back();
}

} // namespace wardwell
