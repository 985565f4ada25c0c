#include "tests/journeys/faults/Children.h"
#include "tests/journeys/faults/Interposer.h"
#include "tests/journeys/faults/Record.h"
#include "tests/journeys/faults/Rig.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>

// Every journey again, each time with one of its requests failing or one of its replies spoiled, each in a process
// of its own. A clean run of the journey first records the requests it makes and the server's books around each;
// a spoiled run is then cut short after the spoiled reply, and its process proves that nothing crashed, that the
// game showed no success the server does not hold, that the tabs can be reached by touches and that the server's
// books are some a clean run holds.
//
// The short form runs a seeded sample. FAULTS_ALL=1 runs every request of every journey in every way, and
// FAULTS_SEEDS mutations of each reply (3 unless set). FAULTS_JOBS runs so many at once (4 unless set).
// FAULTS_JOURNEY and FAULTS_ONLY ("INDEX WAY [SEED]") repeat one run. The hostile replies run with the whole log on.

namespace faults {
namespace {

constexpr unsigned kSampleSeed = 20261229;
constexpr int kSampledJourneys = 8;
constexpr int kSampledRequests = 2;
constexpr int kDefaultSeeds = 3;
/// Real seconds a run may take before it counts as hung.
constexpr int kMostSeconds = 180;

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool everything() {
    return environment("FAULTS_ALL") != nullptr;
}

/// Journeys whose requests repeat from run to run: random play has a driver of its own, and the kills fall in real
/// time.
bool isJourney(const std::string& name) {
    return !name.starts_with("Faults.") && !name.starts_with("Interposer.") && !name.starts_with("KillJourney.") &&
           name.find("RandomPlay") == std::string::npos;
}

struct Case {
    std::string journey;
    std::string plan;
};

std::string repeatCommand(const Case& run) {
    return "FAULTS_JOURNEY='" + run.journey + "' FAULTS_ONLY='" + run.plan +
           "' build/dev/bin/journeys_tests --gtest_filter='Faults.*'";
}

class Driver {
public:
    Driver() {
        for (const std::string& name : listJourneys())
            if (isJourney(name))
                m_journeys.push_back(name);
        if (const char* only = environment("FAULTS_JOURNEY"))
            m_journeys = {only};
        else if (!everything())
            sample(m_journeys, kSampledJourneys);
        record();
    }

    /// The cases of every journey that made requests: `plansOf` gives those of one journey of so many requests.
    template <typename Plans>
    void run(Plans plansOf) {
        std::vector<Case> cases;
        for (const auto& [journey, steps] : m_records) {
            if (const char* only = environment("FAULTS_ONLY"))
                cases.push_back({journey, only});
            else
                for (const std::string& plan : plansOf(static_cast<int>(steps.size())))
                    cases.push_back({journey, plan});
        }
        std::vector<Child> children;
        children.reserve(cases.size());
        for (const Case& run : cases)
            children.push_back({run.journey,
                                {{"FAULTS_RECORD", recordFile(run.journey)},
                                 {"FAULTS_PLAN", run.plan},
                                 {"FAULTS_STATE", stateFile()}}});
        runChildren(children, kMostSeconds);
        int clean = 0;
        for (std::size_t i = 0; i < cases.size(); ++i)
            clean += judge(cases[i], children[i]) ? 1 : 0;
        std::printf("%d of %zu runs over %zu journeys clean\n", clean, cases.size(), m_records.size());
    }

    std::mt19937& random() { return m_random; }

private:
    template <typename List>
    void sample(List& list, int count) {
        std::shuffle(list.begin(), list.end(), m_random);
        if (static_cast<int>(list.size()) > count)
            list.resize(static_cast<std::size_t>(count));
        std::sort(list.begin(), list.end());
    }

    std::string recordFile(const std::string& journey) const {
        std::string name = journey;
        std::replace(name.begin(), name.end(), '/', '_');
        return m_folder.path() + "/" + name + ".record";
    }

    /// A file of its own for each run, where the launches of its journey count their requests.
    std::string stateFile() { return m_folder.path() + "/" + std::to_string(++m_runs) + ".state"; }

    void record() {
        std::vector<Child> children;
        for (const std::string& journey : m_journeys)
            children.push_back(
                {journey,
                 {{"FAULTS_RECORD", recordFile(journey)}, {"FAULTS_PLAN", ""}, {"FAULTS_STATE", stateFile()}}});
        runChildren(children, kMostSeconds);
        for (const Child& child : children) {
            const std::vector<Step> steps = readRecord(recordFile(child.journey));
            if (child.exitCode != 0)
                ADD_FAILURE() << child.journey << " fails with its servers behind the interposer:\n" << child.output;
            else if (!steps.empty())
                m_records.emplace_back(child.journey, steps);
        }
    }

    static bool judge(const Case& run, const Child& child) {
        const std::size_t at = child.output.rfind(Rig::kVerdict);
        std::string verdict = at == std::string::npos ? std::string() : child.output.substr(at);
        // A journey that launches the game in processes of its own may fail its own checks once a launch was cut
        // short: the verdict is what counts.
        if (verdict.starts_with(std::string(Rig::kVerdict) + "clean"))
            return true;
        if (verdict.empty())
            verdict = child.timedOut ? "it hung"
                                     : "it ended without a verdict (exit " + std::to_string(child.exitCode) + "):\n" +
                                           child.output;
        ADD_FAILURE() << run.journey << " with request " << run.plan << ": " << verdict
                      << "\nrepeat with: " << repeatCommand(run);
        return false;
    }

    TempFolder m_folder;
    std::mt19937 m_random{kSampleSeed};
    int m_runs = 0;
    std::vector<std::string> m_journeys;
    std::vector<std::pair<std::string, std::vector<Step>>> m_records;
};

std::vector<int> requestsToSpoil(Driver& driver, int count) {
    std::vector<int> requests;
    for (int index = 1; index <= count; ++index)
        requests.push_back(index);
    if (!everything()) {
        std::shuffle(requests.begin(), requests.end(), driver.random());
        requests.resize(std::min<std::size_t>(requests.size(), kSampledRequests));
    }
    return requests;
}

TEST(Faults, AFailingServerNeitherCrashesNorLosesNorStrandsThePlayer) {
    Driver driver;
    driver.run([&](int count) {
        std::vector<std::string> plans;
        for (const int index : requestsToSpoil(driver, count)) {
            if (everything()) {
                for (const Way way : kFailingWays)
                    plans.push_back(std::to_string(index) + " " + wayName(way));
            } else {
                const Way way = kFailingWays[driver.random()() % std::size(kFailingWays)];
                plans.push_back(std::to_string(index) + " " + wayName(way));
            }
        }
        return plans;
    });
}

/// Sets a variable of the environment that the runs inherit, and puts it back as it was.
class InheritedVariable {
public:
    InheritedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* before = std::getenv(name))
            m_before = before;
        setenv(name, value, 1);
    }
    ~InheritedVariable() {
        if (m_before)
            setenv(m_name, m_before->c_str(), 1);
        else
            unsetenv(m_name);
    }
    InheritedVariable(const InheritedVariable&) = delete;
    InheritedVariable& operator=(const InheritedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

TEST(Faults, HostileRepliesNeitherCrashNorHang) {
    // The whole log is on in every run, its lines thrown away, so that a spoiled reply reaches the arguments of every
    // debug line too: they are read only while the log is on.
    const InheritedVariable verbose("STONEGENERALS_VERBOSE", "1");
    const char* seedsText = environment("FAULTS_SEEDS");
    const int seeds = everything() ? (seedsText ? std::atoi(seedsText) : kDefaultSeeds) : 1;
    Driver driver;
    driver.run([&](int count) {
        std::vector<std::string> plans;
        for (const int index : requestsToSpoil(driver, count))
            for (int seed = 0; seed < seeds; ++seed)
                plans.push_back(std::to_string(index) + " mutated " + std::to_string(driver.random()() % 100000));
        return plans;
    });
}

} // namespace
} // namespace faults
