/*
 * Runs this same test program again in child processes, a limited number at once, and collects the
 * exit code and output of each. start forks and executes the program, runChildren keeps the places
 * filled and polls for ends and deadlines, and settle stores the outcome in the caller's Child.
 * listJourneys uses the same start to ask the program for its tests.
 */
#include "tests/journeys/faults/Children.h"

#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace faults {
namespace {

/// Runs at once, unless FAULTS_JOBS says otherwise.
constexpr std::size_t kAtOnce = 4;
constexpr const char* kSelf = "/proc/self/exe";
/// A long batch tells how far it has come after every so many runs.
constexpr std::size_t kProgressEvery = 200;

// The child pointer leads into the caller's vector, which must not grow or move while runs are
// under way.
struct Running {
    Child* child;
    pid_t pid;
    std::string outputFile;
    std::chrono::steady_clock::time_point deadline;
    /// Where the child's own temporary folders go: it ends without removing them.
    std::unique_ptr<TempFolder> leftBehind;
};

// Only the parent returns from here, with the child's pid. A non-empty extra replaces the filter
// as the single argument.
pid_t start(const Child& child, const std::string& outputFile, const TempFolder& leftBehind,
            const std::string& extra = {}) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    makeTempFoldersIn(leftBehind);
    // The setting outlasts the exec, so a run does not live on when the driver that started it
    // dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (const auto& [name, value] : child.environment) {
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    const std::string filter = "--gtest_filter=" + child.journey;
    if (extra.empty())
        execl(kSelf, kSelf, filter.c_str(), static_cast<char*>(nullptr));
    else
        execl(kSelf, kSelf, extra.c_str(), static_cast<char*>(nullptr));
    // Reached only when the exec failed. _exit leaves without the parent's exit handlers and
    // destructors, of which the fork made a copy.
    _exit(127);
}

std::string readAll(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void settle(Running& running, int status) {
    Child& child = *running.child;
    child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    child.output = readAll(running.outputFile);
    std::remove(running.outputFile.c_str());
    // Has to come after the child is reaped, since until then it may still write into the folder.
    running.leftBehind.reset();
}

} // namespace

void runChildren(std::vector<Child>& children, int seconds) {
    const char* jobs = std::getenv("FAULTS_JOBS");
    // Text that is no number, zero and negative values all fall back to kAtOnce: "8" gives eight
    // runs at once, "0" gives four.
    const std::size_t atOnce = jobs && std::atoi(jobs) > 0 ? static_cast<std::size_t>(std::atoi(jobs)) : kAtOnce;
    const TempFolder outputs;
    std::vector<Running> running;
    std::size_t next = 0;
    std::size_t done = 0;
    int made = 0;
    while (next < children.size() || !running.empty()) {
        while (next < children.size() && running.size() < atOnce) {
            const std::string file = outputs.path() + "/" + std::to_string(made++) + ".txt";
            auto leftBehind = std::make_unique<TempFolder>();
            const pid_t pid = start(children[next], file, *leftBehind);
            running.push_back({&children[next], pid, file,
                               std::chrono::steady_clock::now() + std::chrono::seconds(seconds),
                               std::move(leftBehind)});
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            // With WNOHANG the call gives 0 while the child still runs, so only its own pid counts
            // as an end.
            const bool ended = waitpid(it->pid, &status, WNOHANG) == it->pid;
            if (!ended && std::chrono::steady_clock::now() <= it->deadline) {
                ++it;
                continue;
            }
            if (!ended) {
                kill(it->pid, SIGKILL);
                // This wait blocks, but only briefly after SIGKILL. It reaps the child and fills
                // the status, from which settle makes -1 for a run ended by a signal.
                waitpid(it->pid, &status, 0);
                it->child->timedOut = true;
            }
            settle(*it, status);
            it = running.erase(it);
            if (++done % kProgressEvery == 0)
                std::printf("%zu of %zu runs done\n", done, children.size());
        }
    }
}

std::vector<std::string> listJourneys() {
    const TempFolder folder;
    const std::string file = folder.path() + "/list.txt";
    // The empty values unset both variables, so a driver's own settings do not reach the listing.
    Child lister{"", {{"FAULTS_RECORD", ""}, {"FAULTS_PLAN", ""}}};
    int status = 0;
    waitpid(start(lister, file, folder, "--gtest_list_tests"), &status, 0);
    std::vector<std::string> names;
    std::istringstream lines(readAll(file));
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.starts_with("Running main"))
            continue;
        // gtest prints a suite flush left with its dot, and its tests indented below. "Faults."
        // and then "  Name  # GetParam() = 1" give "Faults.Name": the cut at the next space drops
        // the remark.
        if (line[0] != ' ') {
            suite = line;
            continue;
        }
        const std::size_t start = line.find_first_not_of(' ');
        names.push_back(suite + line.substr(start, line.find(' ', start) - start));
    }
    return names;
}

} // namespace faults
