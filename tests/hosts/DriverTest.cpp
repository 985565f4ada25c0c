/*
 * Drives the host through text commands and checks its JSON answers, its clock and the files it
 * writes. The fixture opens a driver on an empty temporary folder with a fixed size and start
 * time, so that times and sizes can be compared with known numbers. Time stands still between
 * commands, so a test runs frames before it looks for what only a frame brings about. The last
 * test opens its own driver, as it needs other options and changes the environment.
 */
#include "hosts/drive/Driver.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"
#include "hosts/common/WebViewPanel.h"

#include "tests/support/TempFolder.h"

#include "Data/ServerSettings.h"
#include "JNIProxy/JNIProxy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace hosts;
using testing::HasSubstr;

namespace {

// Wall time in whole seconds, fixed so that a test can state the exact time it expects later.
constexpr std::int64_t kStart = 1'700'000'000;

// The test framework makes a new one for each test, so no test sees the folder or the clock of
// another.
struct DriverTest : testing::Test {
    DriverTest() {
        HostOptions options;
        options.dataDir = data.path();
        options.size = {720, 1280};
        options.clock = kStart;
        std::string error;
        driver = Driver::open({options, SG_ASSET_DIR}, error);
        // A constructor cannot use the ASSERT macros, which return from the function. The failure
        // is only recorded here, so each test asserts the driver before it uses it.
        if (!driver)
            ADD_FAILURE() << error;
    }

    // Declared before the driver, so it is destroyed after it and the folder outlasts its user.
    TempFolder data;
    std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, TimePassesOnlyByCommandsInFramesOfTwentyMilliseconds) {
    ASSERT_TRUE(driver);
    const double start = driver->clock().frameTime();
    // One second is 50 frames of 0.02.
    EXPECT_EQ(driver->runLine("wait 1"), R"({"ok":true})");
    EXPECT_NEAR(driver->clock().frameTime() - start, 1.0, 1e-9);
    // A tap takes two frames, which brings the time from 1.00 to 1.04.
    EXPECT_EQ(driver->runLine("tap 10 10"), R"({"ok":true})");
    EXPECT_NEAR(driver->clock().frameTime() - start, 1.04, 1e-9);
    // One frame each: 1.04 + 3 * 0.02 = 1.10.
    for (const char* command : {"down 5 5", "move 6 6", "up 6 6"})
        EXPECT_EQ(driver->runLine(command), R"({"ok":true})") << command;
    EXPECT_NEAR(driver->clock().frameTime() - start, 1.10, 1e-9);

    // None of these runs a frame. The clock command moves the wall time alone, so the frame time
    // below is still 1.10.
    for (const char* command : {"type Hello there", "backspace", "event 12", "event 91 someone", "dump", "clock 3600"})
        EXPECT_FALSE(driver->run(command).isMember("error")) << command;
    EXPECT_NEAR(driver->clock().frameTime() - start, 1.10, 1e-9);
    // The 1.10 seconds of frames add one whole second to the wall time, and the command adds 3600.
    EXPECT_EQ(driver->clock().wallTime(), kStart + 1 + 3600);

    // The number of frames a shake takes is left open; it only has to take some.
    EXPECT_EQ(driver->runLine("shake"), R"({"ok":true})");
    EXPECT_GT(driver->clock().frameTime() - start, 1.10);
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithAnErrorAndTheRunGoesOn) {
    ASSERT_TRUE(driver);
    // Each text is a part of the message, so the words around it may change. The nan row matters
    // because every comparison with nan is false, so a range check alone could let it through.
    const struct {
        const char* command;
        const char* says;
    } cases[] = {
        {"", "empty command"},
        {"fly 3", "unknown command: fly"},
        {"wait", "missing SECONDS"},
        {"wait soon", "SECONDS must be a number"},
        {"wait -1", "0 to 86400"},
        {"wait 1e9", "0 to 86400"},
        {"wait nan", "must be a number"},
        {"wait 1 2", "unexpected 2"},
        {"tap 10", "missing Y"},
        {"tap x 10", "X must be a number"},
        {"type", "needs a text"},
        {"event", "missing CODE"},
        {"event 9999999999", "too large"},
        {"event ninety", "whole number"},
        {"clock -5", "forward"},
        {"clock 1.5", "whole number"},
        {"shot", "FILE.png"},
        {"shot picture.jpg", "FILE.png"},
        {"shot /no/such/folder/x.png", "cannot write"},
        {"dump now", "unexpected now"},
    };
    for (const auto& each : cases) {
        const Json::Value answer = driver->run(each.command);
        EXPECT_THAT(answer.get("error", "").asString(), HasSubstr(each.says)) << each.command;
        // An error stands alone in its answer, with no "ok" beside it.
        EXPECT_EQ(answer.size(), 1U) << each.command;
    }
    EXPECT_EQ(driver->runLine("wait 0.02"), R"({"ok":true})");
}

TEST_F(DriverTest, TheDumpTellsWhatIsSeenAndHeard) {
    ASSERT_TRUE(driver);
    driver->wait(0.5);
    // Shown after the wait, with no frame before the dump, so the dump has to tell the present
    // state and not that of the last frame.
    JNIProxy::showWebView("<p>News</p>", 3);
    const Json::Value dump = driver->run("dump");

    for (const char* key : {"nodes", "webView", "music", "sounds", "missing", "liveNodes"})
        EXPECT_TRUE(dump.isMember(key)) << key;
    // Together with the loop above, this means exactly these six keys: a new one has to be added
    // here too.
    EXPECT_EQ(dump.size(), 6U);
    // The panel's text is told without its markup.
    EXPECT_EQ(dump["webView"], "News") << compactJson(dump);
    EXPECT_TRUE(dump["music"].isNull() || dump["music"].isString());
    EXPECT_TRUE(dump["sounds"].isArray());
    EXPECT_TRUE(dump["missing"].isArray());
    EXPECT_GT(dump["liveNodes"].asInt(), 0);

    ASSERT_TRUE(dump["nodes"].isArray());
    ASSERT_FALSE(dump["nodes"].empty());
    for (const Json::Value& node : dump["nodes"]) {
        // Each bool counts as 0 or 1, so a sum of 1 means that a node shows exactly one kind of
        // thing.
        const int kinds = node.isMember("image") + node.isMember("text") + node.isMember("color");
        EXPECT_EQ(kinds, 1) << compactJson(node);
        for (const char* key : {"x", "y", "w", "h", "opacity"})
            EXPECT_TRUE(node[key].isNumeric()) << key << " of " << compactJson(node);
    }
    // The web view is drawn last, over the game, in surface points from the lower left.
    const Json::Value& text = dump["nodes"][dump["nodes"].size() - 1];
    EXPECT_EQ(text["text"], "News");
    const engine::Rect area = webViewArea({720, 1280});
    EXPECT_TRUE(area.contains({text["x"].asFloat(), text["y"].asFloat()})) << compactJson(text);
    // A dump straight after another, with no frames between, has no sounds to tell.
    EXPECT_TRUE(driver->run("dump")["sounds"].empty());
}

TEST_F(DriverTest, FindsAndTapsANodeByWhatItShows) {
    ASSERT_TRUE(driver);
    driver->wait(0.1);
    JNIProxy::showWebView("Tap me", 1);
    const Json::Value node = driver->findNode("Tap me");
    ASSERT_TRUE(node.isObject());
    EXPECT_TRUE(webViewArea({720, 1280}).contains({node["x"].asFloat(), node["y"].asFloat()}));

    // A tap runs frames, so a later time shows that one was really made.
    const double before = driver->clock().frameTime();
    EXPECT_TRUE(driver->tapOn("Tap me"));
    EXPECT_GT(driver->clock().frameTime(), before);
    // Finding nothing is an ordinary answer here: null from the search and false from the tap.
    EXPECT_TRUE(driver->findNode("Nothing like it").isNull());
    EXPECT_FALSE(driver->tapOn("Nothing like it"));
}

TEST_F(DriverTest, ShotWritesAPngOfTheSurface) {
    ASSERT_TRUE(driver);
    driver->wait(0.1);
    const std::string path = data.path("shot.png");
    EXPECT_EQ(driver->runLine("shot " + path), R"({"ok":true})");

    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // A PNG opens with 8 bytes of signature, 8 of chunk length and type, then 4 each of width and
    // height. That makes 24, so the reads at 16 and 20 below stay inside the file.
    ASSERT_GT(bytes.size(), 24U);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The casts keep a byte above 127 from turning negative and spoiling the higher ones: 720 is
    // stored as 00 00 02 D0, and D0 is such a byte.
    const auto bigEndian = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 720U);
    EXPECT_EQ(bigEndian(20), 1280U);
}

TEST_F(DriverTest, ThePlatformLoginAnswersWithTheAccount) {
    ASSERT_TRUE(driver);
    JNIProxy::getUserId(jCmdUCLogin, "UC");
    // The login is answered through an event, which is looked for after one frame has run.
    driver->runFrames(1);
    EXPECT_EQ(JNIProxy::pendingEvent().code, jEventUCLogin);
    EXPECT_EQ(JNIProxy::pendingEvent().text, "player");
}

TEST(DriverSetup, ARemoteServerNeedsTheSaltAndIsUsedAsGiven) {
    const TempFolder data;
    HostOptions options;
    options.dataDir = data.path();
    options.configServer = "http://127.0.0.1:9/";
    // A salt set in the shell that runs the tests would let the first open succeed.
    unsetenv("STONEGENERALS_SALT");
    std::string error;
    EXPECT_FALSE(Driver::open({options, SG_ASSET_DIR}, error));
    EXPECT_THAT(error, HasSubstr("STONEGENERALS_SALT"));

    setenv("STONEGENERALS_SALT", "pepper", 1);
    const auto driver = Driver::open({options, SG_ASSET_DIR}, error);
    ASSERT_TRUE(driver) << error;
    // The slash at the end of the given address is dropped.
    EXPECT_EQ(driver->session().configServer(), "http://127.0.0.1:9");
    EXPECT_EQ(serverSettings().signatureSalt, "pepper");
}

} // namespace
