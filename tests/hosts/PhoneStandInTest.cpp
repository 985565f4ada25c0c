/*
 * Tests the object that answers the game's JNIProxy calls in place of a phone, together with its
 * web view and the conversion of HTML to plain text. Requests enter through JNIProxy's static
 * functions; a login or payment answer comes back as a pending event once deliverEvents has run.
 * Because the bridge is reached through static calls, the fixture installs its own phone for each
 * test and takes it out afterwards.
 */
#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/WebViewPanel.h"

#include "tests/support/TestEngine.h"

#include "engine/Input.h"
#include "engine/Stage.h"

#include <gtest/gtest.h>

using namespace hosts;

namespace {

TEST(WebView, HtmlReadsAsText) {
    // A paragraph's end and the next one's start give one line break together, and the last
    // paragraph leaves none. An unknown entity stays as written, while a tag that is cut off is
    // dropped.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"plain", "plain"},
        {"<p>One</p><p>Two<br>Three</p>", "One\nTwo\nThree"},
        {"<b>Bold</b> &amp; <i>more</i> &lt;3&gt; &quot;q&quot; &#39;s&nbsp;x", "Bold & more <3> \"q\" 's x"},
        {"&unknown; & ok", "&unknown; & ok"},
        {"cut <b", "cut "},
    };
    for (const auto& each : cases)
        EXPECT_EQ(readableHtml(each.html), each.text) << each.html;
}

TEST(WebView, LiesBetweenTheBoardsTitleAndItsButtonAtAnySize) {
    for (const engine::Size surface : {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{1280, 720}}) {
        const engine::Rect area = webViewArea(surface);
        // The 640 by 960 design is fitted by its tighter side and centred. For 720 by 1280 the
        // scale is min(1.125, 1.33) = 1.125, and the design's foot lies at 640 - 480 * 1.125 =
        // 100.
        const float scale = std::min(surface.width / 640, surface.height / 960);
        const float designFoot = surface.height / 2 - 480 * scale;
        EXPECT_NEAR(area.centre().x, surface.width / 2, 0.5);
        // The board's button reaches 150 design points up, its title comes down to 665.
        EXPECT_GT(area.origin.y, designFoot + 150 * scale);
        EXPECT_LT(area.top(), designFoot + 665 * scale);
    }
}

/// Counts the touches that reach the game below the web view.
class GameLayer final : public engine::Layer {
public:
    int touches = 0;

protected:
    void onEnter() override { enableTouch(-1000, engine::TouchMode::Share); }
    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        // Declines the touch after counting it, so this layer claims none for itself.
        return false;
    }
};

struct PhoneStandInTest : testing::Test {
    PhoneStandInTest() {
        auto scene = engine::make<engine::Scene>();
        game = scene->addChild(engine::make<GameLayer>());
        engine::stage().replaceScene(scene);
        engine::stage().runFrame();
        // An event that an earlier test left with the bridge is not this one's.
        JNIProxy::resetEvent(JNIProxy::pendingEvent());
        JNIProxy::install(&phone);
    }
    ~PhoneStandInTest() override {
        // Runs before the members are destroyed, so the bridge is not left pointing at a phone
        // that is gone.
        phone.detach();
        JNIProxy::install(nullptr);
    }

    // Declared first, so the engine is built before the phone and the layer and destroyed after
    // them.
    TestEngine running;
    PhoneStandIn phone{{720, 1280}, "veteran"};
    engine::Ref<GameLayer> game;
};

TEST_F(PhoneStandInTest, AnswersTheScreenSizeAndThePlatformLoginAtTheNextFrame) {
    EXPECT_EQ(JNIProxy::getScreenWidth(), 720);
    EXPECT_EQ(JNIProxy::getScreenHeight(), 1280);

    JNIProxy::getUserId(jCmdUCLogin, "UC");
    // The request alone posts nothing; the answer appears with deliverEvents, which the test calls
    // itself.
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    phone.deliverEvents();
    const BridgeEvent event = JNIProxy::pendingEvent();
    EXPECT_EQ(event.code, jEventUCLogin);
    EXPECT_EQ(event.text, platformSessionId("veteran"));
    JNIProxy::resetEvent(event);
}

TEST_F(PhoneStandInTest, WebViewShowsItsTextAndKeepsTheTouchesOnIt) {
    JNIProxy::showWebView("<p>Maintenance</p> at <b>ten</b>", 3);
    // The closing paragraph tag becomes the line break, and the space that followed it is kept.
    ASSERT_EQ(phone.webViewText(), "Maintenance\n at ten");
    const engine::Rect area = webViewArea(engine::stage().surfaceSize());

    // A tap in the middle must stop at the web view, while one 10 points under its lower edge must
    // reach the game.
    engine::input().touchDown(area.centre());
    engine::input().touchUp(area.centre());
    EXPECT_EQ(game->touches, 0);
    engine::input().touchDown({area.centre().x, area.origin.y - 10});
    engine::input().touchUp({area.centre().x, area.origin.y - 10});
    EXPECT_EQ(game->touches, 1);

    // A second page replaces the first; closing leaves the game all the surface.
    JNIProxy::showWebView("Second", 1);
    EXPECT_EQ(phone.webViewText(), "Second");
    JNIProxy::closeWebView();
    EXPECT_EQ(phone.webViewText(), std::nullopt);
    engine::input().touchDown(area.centre());
    engine::input().touchUp(area.centre());
    // One touch from below the open view and one from its former middle, now that it is closed.
    EXPECT_EQ(game->touches, 2);
}

TEST_F(PhoneStandInTest, PaymentMessagesShowForAWhile) {
    const int before = engine::Node::liveCount();
    JNIProxy::getUserId(jCmdPaySuccessText, "Thank you");
    EXPECT_GT(engine::Node::liveCount(), before);
    // 200 frames of 0.02 seconds make 4 seconds, by which time the message must have removed each
    // node it added.
    for (int frame = 0; frame < 200; ++frame) {
        running.clock.advance(0.02);
        engine::stage().runFrame();
    }
    EXPECT_EQ(engine::Node::liveCount(), before);
}

TEST_F(PhoneStandInTest, AStorePaymentFailsWithoutAServerInTheProcessToTakeIt) {
    JNIProxy::getUserId(jCmdStorePay, "order,1,3");
    phone.deliverEvents();
    EXPECT_EQ(JNIProxy::pendingEvent().code, jEventPayFail);
}

} // namespace
