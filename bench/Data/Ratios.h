#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// How many times one registered benchmark costs another, by their names ("Name" or "Name/argument").
struct Ratio {
    std::string name;
    std::string measured;
    std::string baseline;
    /// The most that the ratio may be.
    double limit;
};

/// How many times one operation costs another, the two taking turns.
struct PairedRatio {
    std::string name;
    std::function<void()> measured;
    std::function<void()> baseline;
    double limit;
};

// Both run the registered benchmarks for their table first, and fail when a ratio is over its limit.

/// Compares the quickest repetitions of the named benchmarks.
int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios);
/// Compares the medians of alternating runs, so that other work on the machine weighs on both alike.
int runAndCompare(int argc, char** argv, const std::vector<PairedRatio>& ratios);
