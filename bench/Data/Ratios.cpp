#include "bench/Data/Ratios.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRounds = 301;

double secondsOf(const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace

int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    int failures = 0;
    for (const Ratio& ratio : ratios) {
        std::vector<double> measured;
        std::vector<double> baseline;
        for (int round = 0; round < kRounds; ++round) {
            measured.push_back(secondsOf(ratio.measured));
            baseline.push_back(secondsOf(ratio.baseline));
        }
        const double value = median(measured) / median(baseline);
        const bool within = value <= ratio.limit;
        failures += within ? 0 : 1;
        std::printf("%-50s %8.1f us / %8.1f us = %5.3f (at most %.2f) %s\n", ratio.name.c_str(), median(measured) * 1e6,
                    median(baseline) * 1e6, value, ratio.limit, within ? "ok" : "OVER");
    }
    return failures == 0 ? 0 : 1;
}
