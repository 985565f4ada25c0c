/*
 * Checks both directions of the bridge between the platform and the engine. Events enter through
 * platformCallBack, which stores an account in the settings or leaves the text with the event; the
 * engine's side looks with pendingEvent and hands what it saw to resetEvent. Commands go the other
 * way, to whichever PlatformBridge is installed. The proxy's state is static and outlasts a test,
 * so the tests clear the pending event behind them. The last two tests run both sides on separate
 * threads.
 */
#include "JNIProxy/JNIProxy.h"

#include "tests/support/TestEngine.h"

#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Answers with fixed values other than zero, so that a call that reached it differs from one made
// with no bridge installed.
struct RecordingBridge final : PlatformBridge {
    int getScreenWidth() override { return 720; }
    int getScreenHeight() override { return 1280; }
    void showWebView(const std::string& text, int type) override { shown = text + "/" + std::to_string(type); }
    void closeWebView() override { shown.clear(); }
    int getUserId(int code, const std::string& text) override {
        commands.push_back(std::to_string(code) + ":" + text);
        return 7;
    }

    std::string shown;
    std::vector<std::string> commands;
};

struct JNIProxyTest : testing::Test {
    JNIProxyTest() { JNIProxy::install(&bridge); }
    ~JNIProxyTest() override {
        // The destructor's body runs before the members are destroyed, so the proxy lets go of the
        // bridge while it still exists.
        JNIProxy::install(nullptr);
        JNIProxy::resetEvent(JNIProxy::pendingEvent());
    }

    TestEngine engine;
    RecordingBridge bridge;
};

} // namespace

TEST_F(JNIProxyTest, EventsStoreTheAccountsTheirPlatformsReport) {
    struct Case {
        int event;
        const char* loginName;
        const char* platform;
        const char* kept;
    };
    // Three kinds of outcome: 91, 10000 and 55 move the text into loginName and leave the event
    // without it, though 55 does not touch the platform; 12 drops the text; 90 and 441 keep it in
    // the event and store nothing.
    for (const Case& expected : {Case{91, "text", "91", ""}, Case{10000, "text", "XM", ""},
                                 Case{55, "text", "before", ""}, Case{12, "before", "before", ""},
                                 Case{90, "before", "before", "text"}, Case{441, "before", "before", "text"}}) {
        // Both keys start from a known value in each case, so a setting the event leaves alone
        // still reads "before".
        engine::settings().setString("loginName", "before");
        engine::settings().setString("platform", "before");
        JNIProxy::platformCallBack(std::string("text"), expected.event);
        const BridgeEvent event = JNIProxy::pendingEvent();
        EXPECT_EQ(event.code, expected.event);
        EXPECT_EQ(event.text, expected.kept) << expected.event;
        EXPECT_EQ(engine::settings().getString("loginName"), expected.loginName) << expected.event;
        EXPECT_EQ(engine::settings().getString("platform"), expected.platform) << expected.event;
        JNIProxy::resetEvent(event);
    }
}

// With no text the code is still delivered, but the stored account must not be overwritten with
// nothing.
TEST_F(JNIProxyTest, AnUnreadableTextLeavesOnlyTheCode) {
    engine::settings().setString("loginName", "before");
    JNIProxy::platformCallBack(std::nullopt, 91);
    EXPECT_EQ(JNIProxy::pendingEvent().code, 91);
    EXPECT_EQ(engine::settings().getString("loginName"), "before");
}

TEST_F(JNIProxyTest, TakingAnEventKeepsOneThatArrivedSinceItWasSeen) {
    JNIProxy::platformCallBack(std::string("first session"), jEventUCLogin);
    const BridgeEvent seen = JNIProxy::pendingEvent();
    // Joining at once fixes the order: the second event arrives after the first was seen and
    // before it is reset. Both have the same code, so comparing codes alone would throw the second
    // session away.
    std::thread([] { JNIProxy::platformCallBack(std::string("second session"), jEventUCLogin); }).join();
    JNIProxy::resetEvent(seen);
    EXPECT_EQ(JNIProxy::pendingEvent().text, "second session");
    JNIProxy::resetEvent(JNIProxy::pendingEvent());
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    EXPECT_EQ(JNIProxy::pendingEvent().text, "");
}

TEST_F(JNIProxyTest, AnEventFromAnotherThreadIsSeenWithTheAccountItStored) {
    // The engine's side acts on the code, so the account must already be in the settings when the
    // code becomes visible.
    std::thread([] { JNIProxy::platformCallBack(std::string("12345"), j91Login); }).join();
    const BridgeEvent event = JNIProxy::pendingEvent();
    ASSERT_EQ(event.code, j91Login);
    EXPECT_EQ(engine::settings().getString("loginName"), "12345");
}

TEST_F(JNIProxyTest, CommandsReachTheBridgeAndMarkTheMusicAsInterrupted) {
    JNIProxy::inMm = 0;
    EXPECT_EQ(JNIProxy::getUserId(jCmdUCLogin, "UC"), 7);
    EXPECT_EQ(JNIProxy::inMm, 1);
    EXPECT_EQ(bridge.commands, std::vector<std::string>{"90:UC"});
    JNIProxy::showWebView("notice", 1);
    EXPECT_EQ(bridge.shown, "notice/1");
    JNIProxy::closeWebView();
    EXPECT_EQ(bridge.shown, "");
    EXPECT_EQ(JNIProxy::getScreenWidth(), 720);
}

TEST_F(JNIProxyTest, WithoutABridgeCallsDoNothingAndGiveZero) {
    JNIProxy::install(nullptr);
    JNIProxy::inMm = 0;
    EXPECT_EQ(JNIProxy::getScreenWidth(), 0);
    EXPECT_EQ(JNIProxy::getScreenHeight(), 0);
    EXPECT_EQ(JNIProxy::getUserId(jCmdServerUrl, "url"), 0);
    // The mark is set even though no bridge took the command.
    EXPECT_EQ(JNIProxy::inMm, 1);
    JNIProxy::showWebView("notice", 1);
    // The fixture's bridge still exists but is no longer installed, so it can show that nothing
    // reached it.
    EXPECT_TRUE(bridge.shown.empty());
}

// Built with the thread sanitizer (the "threads" preset), this shows the hand-over free of races.
TEST_F(JNIProxyTest, EventsFromPlatformThreadsMeetTheEngineThreadWithoutRaces) {
    constexpr int kEventsPerThread = 200;
    constexpr int kPlatformThreads = 3;
    std::vector<std::thread> platform;
    platform.reserve(kPlatformThreads);
    for (int t = 0; t < kPlatformThreads; ++t)
        platform.emplace_back([t] {
            for (int i = 0; i < kEventsPerThread; ++i) {
                const int event = (i % 3 == 0) ? j91Login : (i % 3 == 1) ? jEventUCLogin : jEventWeidaiPaid;
                // Each event carries a number of its own: thread 2 at i = 6 sends 406. Only those
                // with i divisible by three are account logins.
                JNIProxy::platformCallBack(std::to_string(t * kEventsPerThread + i), event);
                JNIProxy::gamApkpath("/apk/" + std::to_string(i));
            }
        });
    std::vector<int> taken;
    // An event that arrives between the look and the reset stays pending for the next turn. A
    // newer event replaces a waiting one, so fewer than the 600 sent may be taken.
    const auto take = [&taken] {
        const BridgeEvent event = JNIProxy::pendingEvent();
        if (event.code == jTypeNOne)
            return;
        taken.push_back(event.code);
        JNIProxy::resetEvent(event);
    };
    for (int i = 0; i < 2000; ++i) {
        take();
        (void)engine::settings().getString("loginName");
        (void)JNIProxy::getApkPath();
        // Flushing now and then puts the saving of the settings in competition with the threads
        // that store accounts.
        if (i % 100 == 0)
            engine::settings().flush();
    }
    for (std::thread& thread : platform)
        thread.join();
    // The last event of all waits for the engine's thread unless it was taken already, and then none is left.
    take();
    ASSERT_FALSE(taken.empty());
    for (const int code : taken)
        EXPECT_TRUE(code == j91Login || code == jEventUCLogin || code == jEventWeidaiPaid) << code;
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    // The stored account is whole, one that a login event brought.
    const std::string account = engine::settings().getString("loginName");
    ASSERT_FALSE(account.empty());
    // The remainder by 200 gives back i, which is a multiple of three for a login: 406 gives 6,
    // and 6 gives 0. Text from another kind of event would leave 1 or 2.
    EXPECT_EQ(std::stoi(account) % kEventsPerThread % 3, 0) << account;
}

// Under the thread sanitizer this shows that the events may come while the engine's thread starts and ends engines.
TEST(JNIProxyLifetimeTest, EventsWhileEnginesStartAndEndAreStoredOnlyInARunningOne) {
    constexpr int kEngines = 40;
    std::atomic<bool> sending = true;
    std::atomic<int> sent = 0;
    std::thread platform([&] {
        while (sending) {
            JNIProxy::platformCallBack(std::to_string(sent), j91Login);
            ++sent;
        }
    });
    std::optional<TestEngine> engine;
    for (int round = 0; round < kEngines; ++round) {
        engine.emplace();
        const int before = sent;
        // Waits for two more events because the first may have begun before this engine was
        // running. The second begins after the count was read, so it falls wholly within this
        // engine's life.
        while (sent < before + 2)
            std::this_thread::yield();
        const std::string account = engine::settings().getString("loginName");
        ASSERT_FALSE(account.empty()) << "no event reached the engine of round " << round;
        // The count rises only after the callback returns: "7" is sent while the count is 7, which
        // then becomes 8. A stored number can therefore equal the count but not exceed it.
        EXPECT_LE(std::stoi(account), sent) << account;
        engine.reset();
    }
    // The sender loops until this is cleared, so it has to come before the join.
    sending = false;
    platform.join();
    // With none running, an event still leaves its code for the next engine's frames.
    JNIProxy::resetEvent(JNIProxy::pendingEvent());
    std::thread([] { JNIProxy::platformCallBack(std::string("late"), j91Login); }).join();
    engine.emplace();
    EXPECT_EQ(JNIProxy::pendingEvent().code, j91Login);
    JNIProxy::resetEvent(JNIProxy::pendingEvent());
}
