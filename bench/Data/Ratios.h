#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// How many times one operation costs another, measured in the same run.
struct Ratio {
    std::string name;
    std::function<void()> measured;
    std::function<void()> baseline;
    /// The most that the ratio may be.
    double limit;
};

/// Runs the registered benchmarks for their table, then each ratio: the two operations take turns, so that other
/// work on the machine weighs on both alike, and the medians are compared. Fails when a ratio is over its limit.
int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios);
