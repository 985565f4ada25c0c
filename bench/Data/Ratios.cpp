/*
 * Runs the registered benchmarks and then judges ratios of cost, returning 0 when no judged ratio
 * is over its limit and 1 otherwise. For named ratios a Collector listens in on the table's
 * results and keeps the lowest time under each name; for paired ones the operations are timed
 * here, in turns, after the table is done.
 */
#include "bench/Data/Ratios.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int kRounds = 301;

// Leaves out the suffixes that the library adds for settings, so a ratio can name
// "RebuildCards/500" without its "/repeats:5".
std::string nameOf(const benchmark::BenchmarkReporter::Run& run) {
    const std::string& args = run.run_name.args;
    return run.run_name.function_name + (args.empty() ? "" : "/" + args);
}

/// Keeps the real time per iteration of each benchmark, besides printing the usual table.
class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The quickest repetition is the one that other work on the machine disturbed least.
            if (run.run_type != Run::RT_Iteration)
                continue;
            // The 0 is only a placeholder: added makes the first time replace it, or no later time
            // could be lower. Times of 5.2, 4.9 and 5.1 leave 4.9, in the unit the benchmark was
            // registered with, so both sides of a ratio need the same unit.
            const auto [kept, added] = times.emplace(nameOf(run), 0);
            const double time = run.GetAdjustedRealTime();
            if (added || time < kept->second)
                kept->second = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

double secondsOf(const std::function<void()>& operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy because nth_element reorders it, and needs at least one value. With 301 rounds the
// middle is index 150, with 150 values on either side.
double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    return times[times.size() / 2];
}

/// Prints the line of one ratio; true when it is within its limit.
bool report(const std::string& name, double measured, double baseline, double limit) {
    const double value = measured / baseline;
    // A ratio equal to the limit passes; the NaN of 0 / 0 compares false and so counts as over.
    const bool within = value <= limit;
    std::printf("%-50s %10.1f / %10.1f = %5.3f (at most %.2f) %s\n", name.c_str(), measured, baseline, value, limit,
                within ? "ok" : "OVER");
    return within;
}

} // namespace

int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    int failures = 0;
    for (const Ratio& ratio : ratios) {
        const auto measured = collector.times.find(ratio.measured);
        const auto baseline = collector.times.find(ratio.baseline);
        // A ratio whose benchmark did not run, as under a filter, is neither printed nor counted.
        if (measured != collector.times.end() && baseline != collector.times.end())
            failures += report(ratio.name, measured->second, baseline->second, ratio.limit) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

int runAndCompare(int argc, char** argv, const std::vector<PairedRatio>& ratios) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    int failures = 0;
    for (const PairedRatio& ratio : ratios) {
        std::vector<double> measured;
        std::vector<double> baseline;
        for (int round = 0; round < kRounds; ++round) {
            measured.push_back(secondsOf(ratio.measured));
            baseline.push_back(secondsOf(ratio.baseline));
        }
        // In microseconds.
        failures += report(ratio.name, median(measured) * 1e6, median(baseline) * 1e6, ratio.limit) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
