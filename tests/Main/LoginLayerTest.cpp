/*
 * Drives the login layer in a running scene against scripted server replies and scripted phone
 * events, then checks the stored settings, the requests sent and how often the host heard of a
 * login. A press sends a command to the phone, a timed poll reads the event that comes back, and a
 * UC account is then exchanged with the server before a session is asked for. Replies and phone
 * events have to be set before the press, because the press and the wait after it run the whole
 * path.
 */
#include "tests/Main/SceneFixture.h"

#include "Login/CLoginLayer.h"

#include "Common/CommDlg.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Settings.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

struct LoginWatcher final : NullSceneHost {
    void loginFinished() override { ++logins; }
    int logins = 0;
};

struct LoginLayerTest : SceneFixture, testing::Test {
    LoginLayerTest() {
        SceneHost::install(&host);
        CGameData::Inst()->Setnet(server.url());
        auto scene = engine::make<engine::Scene>();
        login = scene->addChild(engine::make<CLoginLayer>());
        engine::stage().replaceScene(scene);
        runFor(0.1);
        login->enter();
        runFor(1.6);
    }
    // Runs before the members are destroyed, so the installed pointer is withdrawn while `host`
    // still exists.
    ~LoginLayerTest() override { SceneHost::install(nullptr); }

    /// The button, then the platform's answer and the poll that reads it.
    void pressLogin() {
        // Calls the handler directly instead of touching the button. The wait is one poll interval
        // plus a margin, so the poll falls due once the phone has answered.
        login->cbBtnLogin();
        runFor(CLoginLayer::kPollSeconds + 0.1);
    }

    void expectButtonWorks() {
        EXPECT_TRUE(login->loginButton()->isEnabled());
        EXPECT_TRUE(login->menu()->isEnabled());
        EXPECT_EQ(login->statusLabel()->string(), "UC账号登录");
        EXPECT_FALSE(login->dialog());
    }

    LoginWatcher host;
    engine::Ref<CLoginLayer> login;
};

} // namespace

TEST_F(LoginLayerTest, ThePlatformSessionBecomesTheStoredAccountAndASession) {
    server.on("Payment.ucLogin", R"({"rc":0,"data":{"ucid":4711}})");
    ASSERT_TRUE(login->loginButton());
    pressLogin();
    EXPECT_EQ(phone.commands, std::vector<int>{jCmdUCLogin});
    EXPECT_EQ(engine::settings().getString("loginName"), "4711");
    EXPECT_EQ(engine::settings().getString("platform"), "UC");
    const std::vector<std::string> sent = methods();
    EXPECT_THAT(sent, Contains("Payment.ucLogin"));
    EXPECT_THAT(sent, Contains("User.getSession"));
    EXPECT_EQ(host.logins, 1);
    // An event left pending would be there for the next poll to read a second time.
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    EXPECT_EQ(JNIProxy::pendingEvent().text, "");
}

TEST_F(LoginLayerTest, AnExchangeWithoutAnAccountIdLogsNobodyIn) {
    // A value stored beforehand shows that the failed exchange neither overwrites nor clears the
    // account.
    engine::settings().setString("loginName", "earlier");
    server.on("Payment.ucLogin", R"({"rc":0,"data":{}})");
    pressLogin();
    EXPECT_EQ(engine::settings().getString("loginName"), "earlier");
    EXPECT_THAT(methods(), Not(Contains("User.getSession")));
    EXPECT_EQ(host.logins, 0);
    expectButtonWorks();
}

TEST_F(LoginLayerTest, APlatformLoginThatEndsWithoutAnAccountGivesTheButtonBack) {
    // The rounds share one layer, so each press starts from the state the preceding failure left
    // behind.
    for (const int event : {906, 11, static_cast<int>(jEventPayScreenLeft)}) {
        phone.loginEvent = event;
        pressLogin();
        EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne) << event;
        expectButtonWorks();
        EXPECT_EQ(host.logins, 0);
    }
}

TEST_F(LoginLayerTest, NoEventKeepsThePollGoingUnderTheConnectingDialog) {
    phone.loginEvent = jTypeNOne;
    login->cbBtnLogin();
    runFor(5);
    EXPECT_TRUE(login->isScheduled(&CLoginLayer::cbLogin));
    EXPECT_TRUE(login->dialog());
    EXPECT_FALSE(login->loginButton()->isEnabled());
}

TEST_F(LoginLayerTest, AFailedSessionOffersARetryThatLogsInOnceTheServerAgrees) {
    server.on("Payment.ucLogin", R"({"rc":0,"data":{"ucid":4711}})");
    server.on("User.getSession", R"({"rc":500,"msg":"busy"})");
    pressLogin();
    ASSERT_TRUE(login->dialog());
    EXPECT_EQ(login->dialog()->status(), 500);
    EXPECT_EQ(host.logins, 0);

    server.on("User.getSession", R"({"rc":0,"session":"S2","newbie":false})");
    // No time runs between this call and the checks, so the login has to complete inside it.
    login->beginLogin();
    EXPECT_EQ(host.logins, 1);
    EXPECT_FALSE(login->dialog());
}

TEST_F(LoginLayerTest, AForbiddenAccountGetsTheButtonBackRatherThanADialog) {
    server.on("Payment.ucLogin", R"({"rc":0,"data":{"ucid":4711}})");
    server.on("User.getSession", R"({"rc":403,"msg":"forbidden"})");
    pressLogin();
    expectButtonWorks();
    EXPECT_EQ(host.logins, 0);
}

TEST_F(LoginLayerTest, EnteringWhileADialogShowsDoesNothing) {
    phone.loginEvent = jTypeNOne;
    login->cbBtnLogin();
    // Keeping the pointer lets the last check tell the same dialog from a replacement.
    CommDlg* shown = login->dialog();
    login->enter();
    runFor(1.6);
    EXPECT_EQ(login->dialog(), shown);
}

TEST_F(LoginLayerTest, APlatformThatStoresTheAccountItselfLogsInOnce) {
    struct Case {
        int event;
        const char* platform;
    };
    // The first event stores its own platform name, while the second must leave the "before"
    // written at the start of the round.
    for (const Case& expected : {Case{j91Login, "91"}, Case{jSinaWeiboLogin, "before"}}) {
        host.logins = 0;
        engine::settings().setString("platform", "before");
        phone.loginEvent = expected.event;
        phone.loginText = "their account";
        pressLogin();
        runFor(0.1);
        EXPECT_EQ(engine::settings().getString("loginName"), "their account") << expected.event;
        EXPECT_EQ(engine::settings().getString("platform"), expected.platform) << expected.event;
        EXPECT_EQ(host.logins, 1) << expected.event;
    }
}

struct LoginRetryTest : LoginLayerTest, testing::WithParamInterface<RetryableFailure> {};

INSTANTIATE_TEST_SUITE_P(Failures, LoginRetryTest, testing::ValuesIn(kRetryableFailures), retryableFailureName);

TEST_P(LoginRetryTest, TheDialogsButtonAsksTheChosenRealmForTheSession) {
    onSecondRealm();
    server.on("Payment.ucLogin", R"({"rc":0,"data":{"ucid":4711}})");
    server.on("User.getSession", GetParam().reply);
    pressLogin();
    ASSERT_TRUE(login->dialog());
    EXPECT_TRUE(login->dialog()->offersRetry());
    EXPECT_EQ(login->dialog()->message(), localized(GetParam().shown));
    // Empties the request log, so the list checked below starts with the dialog's button.
    server.takeRequests();

    server.on("User.getSession", R"({"rc":0,"session":"S2","newbie":false})");
    press(*login->dialog(), CommDlg::kRetryTag);
    EXPECT_EQ(host.logins, 1);
    EXPECT_FALSE(login->dialog());
    // An exact match: the retry repeats the session request without a second account exchange.
    EXPECT_THAT(gameRequests(), ElementsAre("/second User.getSession"));
    EXPECT_EQ(CGameData::Inst()->Getnet(), server.url() + "/second/Web/Api/api.php?");
}
