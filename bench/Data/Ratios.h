#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

/// Runs the registered benchmarks and prints, for each pair, how many times the first costs the second.
struct Ratio {
    std::string name;
    std::string measured;
    std::string baseline;
    /// The most that the ratio may be.
    double limit;
};

int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios);
