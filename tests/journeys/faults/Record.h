#pragma once

#include "tests/journeys/faults/Books.h"

#include <string>
#include <vector>

namespace faults {

/// One request of a clean run, with the server's books before and after it.
struct Step {
    std::string kind;
    Books before;
    Books after;
};

/// Adds the step to the record in the file, one line a step.
void appendStep(const std::string& file, const Step& step);
/// The steps of the record, in order; empty when there is none.
std::vector<Step> readRecord(const std::string& file);

} // namespace faults
