#include "bench/Data/Ratios.h"

#include <cstdio>

namespace {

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
            const auto [kept, added] = times.emplace(nameOf(run), 0);
            const double time = run.GetAdjustedRealTime();
            if (added || time < kept->second)
                kept->second = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

} // namespace

int runAndCompare(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    int failures = 0;
    for (const Ratio& ratio : ratios) {
        const auto measured = collector.times.find(ratio.measured);
        const auto baseline = collector.times.find(ratio.baseline);
        if (measured == collector.times.end() || baseline == collector.times.end())
            continue;
        const double value = measured->second / baseline->second;
        const bool within = value <= ratio.limit;
        failures += within ? 0 : 1;
        std::printf("%-60s %6.3f (at most %.2f) %s\n", ratio.name.c_str(), value, ratio.limit, within ? "ok" : "OVER");
    }
    benchmark::Shutdown();
    return failures == 0 ? 0 : 1;
}
