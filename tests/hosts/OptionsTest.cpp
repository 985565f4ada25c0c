/*
 * Covers what the hosts share at start-up: command line arguments become options, a data folder is
 * made ready, and log lines are filtered on their way to standard error. Parsing is driven by a
 * ParseContext and a list of arguments, so each test states its own program name and folders. The
 * folder test works on disk inside a temporary folder, and the log test changes a setting that
 * outlives it.
 */
#include "hosts/common/Options.h"
#include "hosts/common/DataFolder.h"
#include "hosts/common/HostLog.h"

#include "tests/support/TempFolder.h"

#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace hosts;
using testing::HasSubstr;

namespace {

// The second field decides whether --clock is accepted: a number is an error for kDesktop and is
// read for kDrive. The third is an optional data root, the last the home folder.
const ParseContext kDesktop{"stonegenerals", false, std::nullopt, "/home/ann"};
const ParseContext kDrive{"drive", true, std::nullopt, "/home/ann"};

TEST(Options, DefaultsFollowTheTable) {
    const auto parsed = parseOptions(kDesktop, {});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataDir, "/home/ann/.local/share/stonegenerals");
    EXPECT_EQ(parsed.options->configServer, "");
    EXPECT_EQ(parsed.options->account, "player");
    EXPECT_EQ(parsed.options->size, (engine::Size{640, 960}));
    EXPECT_FALSE(parsed.options->verbose);
    EXPECT_FALSE(parsed.options->clock);

    // A data root wins over the home folder: "/data" plus the program's name gives the path,
    // without the .local/share part.
    const ParseContext xdg{"stonegenerals", false, "/data", "/home/ann"};
    EXPECT_EQ(parseOptions(xdg, {}).options->dataDir, "/data/stonegenerals");
}

TEST(Options, EveryOptionIsRead) {
    const auto parsed =
        parseOptions(kDrive, {"--data-dir", "/tmp/d", "--config-server", "http://127.0.0.1:8080/", "--account",
                              "veteran", "--size", "720x1280", "--verbose", "--clock", "1700000000"});
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options->configServer, "http://127.0.0.1:8080/");
    EXPECT_EQ(parsed.options->account, "veteran");
    EXPECT_EQ(parsed.options->size, (engine::Size{720, 1280}));
    EXPECT_TRUE(parsed.options->verbose);
    EXPECT_EQ(parsed.options->clock, 1700000000);
}

TEST(Options, BadInputGivesOneLineAndAUsageError) {
    // The last row passes no argument at all: with neither a data root nor a home folder there is
    // no default to build, so the message has to point at --data-dir.
    const struct {
        ParseContext context;
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {kDesktop, {"--size", "640"}, "--size"},
        {kDesktop, {"--size", "0x960"}, "--size"},
        {kDesktop, {"--size", "640x960x3"}, "--size"},
        {kDesktop, {"--size", "-640x960"}, "--size"},
        {kDesktop, {"--size", "100000x960"}, "--size"},
        {kDesktop, {"--colour", "blue"}, "--colour"},
        {kDesktop, {"--account"}, "--account"},
        {kDesktop, {"--account", ""}, "--account"},
        {kDesktop, {"--config-server", "example"}, "--config-server"},
        {kDesktop, {"--clock", "5"}, "--clock"},
        {kDrive, {"--clock", "soon"}, "--clock"},
        {kDesktop, {"stray"}, "stray"},
        {{"stonegenerals", false, std::nullopt, std::nullopt}, {}, "--data-dir"},
    };
    for (const auto& each : cases) {
        const auto parsed = parseOptions(each.context, each.arguments);
        SCOPED_TRACE(testing::PrintToString(each.arguments));
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.exitCode, 0);
        EXPECT_THAT(parsed.message, HasSubstr(each.says));
        EXPECT_THAT(parsed.message, testing::StartsWith(each.context.program + ": "));
        // Not even a trailing line break is allowed.
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos);
    }
}

TEST(Options, HelpListsTheOptionsAndSucceeds) {
    const auto parsed = parseOptions(kDrive, {"--help"});
    // Missing options alone do not mean failure: help gives none either, and only the exit code
    // tells it from a usage error.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 0);
    for (const char* option : {"--data-dir", "--config-server", "--account", "--size", "--verbose", "--clock"})
        EXPECT_THAT(parsed.message, HasSubstr(option));
}

TEST(DataFolder, IsMadeWhenMissingAndRefusedWhenItCannotBeWritten) {
    const TempFolder folder;
    // An empty string is success, and all three missing levels are made by one call.
    EXPECT_EQ(prepareDataFolder(folder.path("a/b/c")), "");
    std::ofstream(folder.path("file")) << "x";
    // A file where a folder should be stops even the superuser.
    EXPECT_THAT(prepareDataFolder(folder.path("file/sub")), HasSubstr("cannot make the data folder"));
    EXPECT_THAT(prepareDataFolder(folder.path("file")), HasSubstr("cannot make the data folder"));
}

TEST(HostLog, ShowsTheHostsWarningsOnlyUnlessVerbose) {
    // The capture starts and ends inside the call, so each result holds the output of its own
    // three lines only.
    const auto written = [] {
        testing::internal::CaptureStderr();
        LOG_LINE(Warning, kHostTag, "host warning");
        LOG_LINE(Debug, kHostTag, "host detail");
        LOG_LINE(Error, "GameData", "game error");
        return testing::internal::GetCapturedStderr();
    };
    configureLog(false);
    // An exact match, so the GameData line must be missing although it is an error: without
    // verbose the tag counts, not just the priority.
    EXPECT_EQ(written(), "host warning\n");
    configureLog(true);
    const std::string all = written();
    for (const char* line : {"host warning", "host detail", "game error"})
        EXPECT_THAT(all, HasSubstr(line));
    // Silences the log for the tests that run later in this process.
    engine::setLog(engine::LogPriority::Silent);
}

} // namespace
