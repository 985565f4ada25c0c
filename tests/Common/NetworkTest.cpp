/*
 * Checks how failed requests turn into dialogs and how a poller carries a request through to its
 * end. NetKit joins a scene, a scripted server and a store of its own; a test makes a request
 * fail, either with a server result or by pointing the store at a dead address. Making the dialog
 * reads the failure from the store, picks the message and buttons and may itself send requests.
 * The poller tests go through the same steps frame by frame, with the poller making the dialog.
 */
#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/RequestPoller.h"
#include "Common/ZVUtil.h"
#include "Data/CGameData.h"
#include "Data/RequestStatus.h"
#include "Data/ServerSettings.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

using engine::make;
using engine::Ref;

namespace {

/// A store that speaks to a scripted server.
struct NetKit : Kit {
    NetKit() {
        addPicture("fr_button.png", 120, 50);
        addPicture("commdlg.png", 400, 260);
        // Members are made in their declared order, server, settings and then store, so the
        // server's address is already known here.
        store.Setnet(server.url());
        // Rediscovery finds the scripted server again.
        server.on("ServerUrl.php", server.url());
    }
    /// Requests to the game server find nobody listening until the address is discovered again.
    void breakTransport() { store.Setnet("http://127.0.0.1:9"); }
    /// Fails the friend list with a server result.
    void failWith(int rc, const std::string& message) {
        // The message goes into the JSON text as it is, so it must hold no quotes or backslashes.
        server.on("Friend.getList", R"({"rc":)" + std::to_string(rc) + R"(,"msg":")" + message + R"("})");
    }
    int friendListRequests() {
        int count = 0;
        // Taking the requests also empties the server's record, so the result covers only those
        // since the last take. A request counts once whether its name stands in the target or the
        // body.
        for (const auto& request : server.takeRequests())
            count += request.target.find("Friend.getList") != std::string::npos ||
                     request.body.find("Friend.getList") != std::string::npos;
        return count;
    }
    Ref<CommDlg> retryDialog() {
        // The request has to have failed before this call, because the dialog looks at the store's
        // status while it is being made.
        return scene().addChild(
            make<CommDlg>([this](const CommDlgRet& ret) { answers.push_back(ret.retry); }, CommDlgType_Retry, &store));
    }
    // The button must exist, as the child that is found is used without a check.
    void tapButton(const CommDlg& dialog, int tag) { tap(dialog.toSurfaceSpace(dialog.childByTag(tag)->position())); }

    FakeServer server;
    /// Before the store, which reads them when it is made.
    bool configured = (setServerSettings({server.url(), "salt", "sign"}), true);
    CGameData store;
    std::vector<bool> answers;
};

TEST(CommDlgText, CodesMatchOnlyAsWholeNumbers) {
    struct Case {
        std::string message;
        const char* key;
    };
    // A code inside a longer number does not count: 2015 holds 201 and 12145 holds 214, yet
    // neither gives a key. With two codes the order in the text does not decide, so "209 and 100"
    // gives the key for 100.
    for (const Case& c : {
             Case{"100", "Retry1"},
             Case{"error 201: closed", "Retry4"},
             Case{"209 and 100", "Retry1"},
             Case{"offer ends in 2015", nullptr},
             Case{"uid 12145", nullptr},
             Case{"code=219;", "Retry27"},
             Case{"251", "該帳號已被禁止登入遊戲"},
             Case{"", nullptr},
         }) {
        // Compared as strings below, since two pointers to equal text need not be equal. A missing
        // key is turned into a word so that it can be compared too.
        const char* key = commDlgTextKey(c.message);
        EXPECT_EQ(key ? std::string(key) : "none", c.key ? std::string(c.key) : "none") << c.message;
    }
    EXPECT_TRUE(commDlgSwapsAccount("bound: 214"));
    EXPECT_FALSE(commDlgSwapsAccount("12145"));
    // 214 stands first here, but 203 takes precedence and no swap follows.
    EXPECT_FALSE(commDlgSwapsAccount("214 after 203"));
}

TEST(CommDlg, AFailureThatCannotBeSentAgainGetsOneButtonAnsweringFalse) {
    NetKit kit;
    kit.failWith(5, "closed since 2015, ask again later and please do not try every minute of every hour of every day, "
                    "since the gate keeper has gone away and will come back only next spring");
    kit.store.friendListRequest();
    // The result code ends up as the store's status. The number in the message is 2015, which
    // matches no known code, so the text is shown as sent.
    ASSERT_EQ(kit.store.getReqStat(), 5);
    auto below = catchTouches(kit.scene());
    auto dialog = kit.retryDialog();
    dialog->setPosition(kDesignCentre);
    EXPECT_FALSE(dialog->offersRetry());
    // The message is longer than the dialog keeps and is cut to 98 bytes.
    EXPECT_EQ(dialog->message().size(), 98U);
    EXPECT_EQ(dialog->message().substr(0, 17), "closed since 2015");
    kit.tapButton(*dialog, CommDlg::kCancelTag);
    // A point near the surface's corner, away from the button: it gives no answer, yet the dialog
    // takes the touch.
    kit.tap({5, 5});
    EXPECT_EQ(kit.answers, std::vector<bool>{false});
    EXPECT_EQ(caught(*below), 0);
}

TEST(CommDlg, ATransportFailureBeforeLoginRefetchesTheAddressAndTheBagAndOffersOnlyRetry) {
    NetKit kit;
    kit.breakTransport();
    kit.store.friendListRequest();
    ASSERT_EQ(kit.store.getReqStat(), kReqStatNetError);
    // Drops what was recorded so far, so that the requests read below come from making the dialog.
    kit.server.takeRequests();
    auto dialog = kit.retryDialog();
    bool askedAddress = false;
    bool askedBag = false;
    for (const auto& request : kit.server.takeRequests()) {
        askedAddress |= request.target.find("ServerUrl.php") != std::string::npos;
        // The call's name may stand in the target or the body, so both are searched together.
        askedBag |= (request.target + request.body).find("Config.language") != std::string::npos;
    }
    EXPECT_TRUE(askedAddress);
    EXPECT_TRUE(askedBag);
    EXPECT_TRUE(dialog->offersRetry());
    EXPECT_FALSE(dialog->offersCancel());
    // The scripted server has no text for this key, so both sides go through the same lookup.
    EXPECT_EQ(dialog->message(), localized("net_again"));
    kit.tapButton(*dialog, CommDlg::kRetryTag);
    EXPECT_EQ(kit.answers, std::vector<bool>{true});
}

TEST(CommDlg, ASearchBeforeLoginLeavesTheRequestsOnTheChosenRealmAndShowsTheRefusalsOwnMessage) {
    struct Case {
        int stored;
        const char* realm;
    };
    // The list holds two realms. The stored index 1 selects the second, while 7 is out of range
    // and falls back to the first.
    for (const Case expected : {Case{1, "/second"}, Case{7, "/first"}}) {
        NetKit kit;
        // The address search answers with a path that belongs to neither realm. If the dialog left
        // the store on it, the address compared at the end would contain "/found".
        kit.server.on("ServerUrl.php", kit.server.url() + "/found");
        kit.server.on("ServerUrl1.php", R"({"servers":[{"name":"First","url":")" + kit.server.url() +
                                            R"(/first"},{"name":"Second","url":")" + kit.server.url() +
                                            R"(/second"}]})");
        // The list of realms has to be loaded before the stored index can select one of them.
        kit.store.reqRealmInfo();
        engine::settings().setInt("realmIndex", expected.stored);
        ASSERT_TRUE(kit.store.pointAtChosenRealm());
        kit.failWith(100, "The realm is full, wait a moment");
        kit.store.friendListRequest();
        ASSERT_EQ(kit.store.getReqStat(), 100);

        auto dialog = kit.retryDialog();
        EXPECT_TRUE(dialog->offersRetry()) << expected.stored;
        // The status is 100, but the message itself holds no code, so it is shown unchanged.
        EXPECT_EQ(dialog->message(), "The realm is full, wait a moment") << expected.stored;
        EXPECT_EQ(kit.store.Getnet(), kit.server.url() + expected.realm + "/Web/Api/api.php?") << expected.stored;
    }
}

TEST(CommDlg, TheNoSignalExplanationWrapsAtItsFullWidthOnTheFrame) {
    // The game's own frame and font, so that the text is measured as drawn.
    Kit kit(SG_ASSET_DIR);
    FakeServer server;
    useServer(server.url());
    server.on("ServerUrl.php", server.url());
    server.on(
        "Config.language",
        R"({"rc":0,"net_again":"The server did not answer in time. Check that the phone is online, then try again."})");
    // The dialog below is made without a store of its own and so uses this shared one.
    CGameData& store = *CGameData::Inst();
    // Only the store's address is dead. The search for the address still reaches the scripted
    // server, so the dialog can fetch the explanation from it while it is being made.
    store.Setnet("http://127.0.0.1:9");
    store.friendListRequest();
    ASSERT_EQ(store.getReqStat(), kReqStatNetError);
    auto dialog = kit.scene().addChild(make<CommDlg>([](const CommDlgRet&) {}, CommDlgType_Retry));
    dialog->setPosition(kDesignCentre);
    const std::string explanation = dialog->message();
    // Had the texts not arrived, the key itself would be shown, and measuring such a short word
    // would prove nothing.
    ASSERT_NE(explanation, "net_again");

    engine::DrawList list;
    engine::stage().collect(list);
    std::optional<engine::Rect> frame;
    // Starting from the opposite extremes lets the first matching quad set all four edges. If none
    // matches, the width comes out negative and the check below fails.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const engine::Quad& quad : list.quads()) {
        const engine::Rect drawn = quad.bounds();
        if (quad.image == "commdlg.png")
            frame = drawn;
        // Other texts, such as the captions of the buttons, must not widen the measured area.
        if (quad.text != explanation)
            continue;
        left = std::min(left, drawn.origin.x);
        right = std::max(right, drawn.right());
        bottom = std::min(bottom, drawn.origin.y);
        top = std::max(top, drawn.top());
    }
    // Checked before the frame is used, because it is empty if its picture was never drawn.
    ASSERT_TRUE(frame);
    // Its lines run wider than a narrower box would let them, and stay within the frame's rim.
    EXPECT_GT(right - left, 420);
    constexpr float kRim = 9;
    EXPECT_GE(left, frame->origin.x + kRim);
    EXPECT_LE(right, frame->right() - kRim);
    EXPECT_GE(bottom, frame->origin.y + kRim);
    EXPECT_LE(top, frame->top() - kRim);
}

TEST(CommDlg, ATransportFailureWhileLoggedInOffersRetryAndCancel) {
    NetKit kit;
    // These three requests together bring the store to the logged-in state, which the next check
    // confirms.
    kit.store.loginRequest();
    kit.store.cfgRequest();
    kit.store.reqlistRequest();
    ASSERT_TRUE(kit.store.chkLogin());
    kit.breakTransport();
    kit.store.friendListRequest();
    kit.server.takeRequests();
    auto dialog = kit.retryDialog();
    // Once logged in, making the dialog sends nothing: neither the address nor the texts are
    // fetched again.
    EXPECT_TRUE(kit.server.takeRequests().empty());
    EXPECT_TRUE(dialog->offersRetry());
    EXPECT_TRUE(dialog->offersCancel());
    // An answer does not close the dialog, so both buttons can be tried on the same one.
    kit.tapButton(*dialog, CommDlg::kCancelTag);
    kit.tapButton(*dialog, CommDlg::kRetryTag);
    EXPECT_EQ(kit.answers, (std::vector<bool>{false, true}));
}

TEST(CommDlg, TheBoundAccountCodeSwapsTheStoredAccount) {
    NetKit kit;
    engine::settings().setString("loginName", "quick");
    engine::settings().setString("bindName", "bound");
    // The swap depends on the 214 in the message; the result code is merely 7.
    kit.failWith(7, "214");
    kit.store.friendListRequest();
    std::vector<std::string> lines;
    // The log is captured only while the dialog is being made, which is when the swap happens.
    engine::setLog(engine::LogPriority::Debug,
                   [&](engine::LogPriority, std::string_view, std::string_view line) { lines.emplace_back(line); });
    auto dialog = kit.retryDialog();
    engine::setLog(engine::LogPriority::Silent);
    // The account names are logged masked.
    ASSERT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("loginName:") != std::string::npos; }));
    // The check above made sure that the account was logged at all; without it this loop could
    // pass on an empty log.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("quick"), std::string::npos) << line;
        EXPECT_EQ(line.find("bound"), std::string::npos) << line;
    }
    // The two names have changed places, so the quick account is kept and not overwritten.
    EXPECT_EQ(engine::settings().getString("loginName"), "bound");
    EXPECT_EQ(engine::settings().getString("bindName"), "quick");
    EXPECT_EQ(engine::settings().getString("platform"), "qz");
    EXPECT_EQ(dialog->message(), "该微博登录账号已存在或已被绑定,仍然使用快速登录数据");
}

struct PollKit : NetKit {
    // The node is declared before the poller, which needs it when it is made. The scene and the
    // store come from the base and exist already.
    PollKit() : host(scene().addChild(make<engine::Node>())), poller(*host, kRequestDialogZ, &store) {}
    void run() {
        poller.run({
            .send = [this] { return store.friendListRequest(); },
            .onSuccess = [this] { outcomes.push_back("success"); },
            .onCancel = [this] { outcomes.push_back("cancel"); },
        });
    }

    Ref<engine::Node> host;
    RequestPoller poller;
    std::vector<std::string> outcomes;
};

TEST(RequestPoller, ASuccessIsReportedOnTheNextFrame) {
    PollKit kit;
    kit.run();
    // The outcome is not reported from inside run(), so a caller can finish its own work first.
    EXPECT_TRUE(kit.outcomes.empty());
    kit.frame();
    EXPECT_EQ(kit.outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(kit.poller.dialog(), nullptr);
    EXPECT_FALSE(kit.poller.isBusy());
}

TEST(RequestPoller, RetrySendsTheSameRequestAgainUntilItSucceeds) {
    PollKit kit;
    kit.breakTransport();
    kit.run();
    kit.frame();
    CommDlg* dialog = kit.poller.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->status(), kReqStatNetError);
    EXPECT_EQ(dialog->parent(), kit.host.get());
    // The request went to the dead address, so the server saw none. Making the dialog has found
    // the right address again, which is why the retry below arrives.
    EXPECT_EQ(kit.friendListRequests(), 0);

    kit.frames(0.2);
    kit.tapButton(*dialog, CommDlg::kRetryTag);
    // The retry is sent during the tap itself, while its outcome waits for the next frame.
    EXPECT_EQ(kit.friendListRequests(), 1);
    kit.frame();
    EXPECT_EQ(kit.outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(kit.poller.dialog(), nullptr);
}

TEST(RequestPoller, BackingOutClearsTheStatusAndCallsCancel) {
    PollKit kit;
    kit.failWith(5, "closed");
    kit.run();
    kit.frame();
    ASSERT_NE(kit.poller.dialog(), nullptr);
    kit.frames(0.2);
    kit.tapButton(*kit.poller.dialog(), CommDlg::kCancelTag);
    // Unlike a success, backing out is reported at once, without another frame.
    EXPECT_EQ(kit.outcomes, std::vector<std::string>{"cancel"});
    // With the status cleared, the old failure cannot be taken for the result of a later request.
    EXPECT_EQ(kit.store.getReqStat(), kReqStatOk);
    EXPECT_EQ(kit.poller.dialog(), nullptr);
}

TEST(RequestPoller, ASuccessHandlerMayStartTheNextRequest) {
    PollKit kit;
    int sent = 0;
    kit.poller.run({
        .send = [&] { return ++sent, kit.store.friendListRequest(); },
        .onSuccess =
            [&] {
                // Starts a request from within the handler of the previous one. The poller must be
                // done with the first run before it calls the handler, or it would refuse or wipe
                // out the second.
                kit.poller.run({
                    .send = [&] { return ++sent, kit.store.friendListRequest(); },
                    .onSuccess = [&] { kit.outcomes.push_back("second"); },
                });
            },
    });
    // Five frames are enough for both requests, each of which reports on a frame after it was
    // sent.
    kit.frames(0.1);
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(kit.outcomes, std::vector<std::string>{"second"});
}

} // namespace
