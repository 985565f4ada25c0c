#pragma once

#include <map>
#include <string>
#include <vector>

namespace faults {

/// One run of this test program in a process of its own.
struct Child {
    /// The gtest filter: one journey.
    std::string journey;
    /// Set in its environment; an empty value unsets the variable.
    std::map<std::string, std::string> environment;

    // What came of it.
    /// It ended by itself with this code; -1 when a signal or the time limit ended it.
    int exitCode = -1;
    bool timedOut = false;
    std::string output;
};

/// Runs the children, a few at a time, each for at most `seconds`.
void runChildren(std::vector<Child>& children, int seconds);

/// The journeys this program holds, as gtest filters, in its own order.
std::vector<std::string> listJourneys();

} // namespace faults
