// STONEGENERALS_VERBOSE turns the whole log on for every test, its lines thrown away, so that the arguments of every
// debug line are read too. A test that reads the log sets its own and leaves it silent for the rest of its run.

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class VerboseLog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::setLog(engine::LogPriority::Debug, [](engine::LogPriority, std::string_view, std::string_view) {});
    }
    void OnTestEnd(const testing::TestInfo&) override { engine::setLog(engine::LogPriority::Silent); }
};

const bool kListening = [] {
    if (std::getenv("STONEGENERALS_VERBOSE"))
        testing::UnitTest::GetInstance()->listeners().Append(new VerboseLog);
    return true;
}();

} // namespace
