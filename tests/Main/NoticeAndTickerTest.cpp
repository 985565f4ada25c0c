/*
 * Checks the notice board, the scrolling announcements and the reward boards, from the data the
 * server sends to the texts and positions on screen. Announcements depend on the server's clock, a
 * delay after login and a later check that starts the first line, so those tests advance time in
 * measured steps. Reward boards are built from data already loaded and lock the bottom panel until
 * their OK is answered. The main scene is added by the tests that need it, while the others place
 * a board straight into an empty scene.
 */
#include "tests/Main/SceneFixture.h"

#include "Main/CNotice.h"
#include "Main/MainScene.h"

#include "Common/Layout.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Input.h"
#include "engine/Stage.h"
#include "engine/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using testing::Contains;
using testing::Not;

namespace {

struct NoticeAndTickerTest : SceneFixture, testing::Test {
    NoticeAndTickerTest() {
        CGameData::Inst()->Setnet(server.url());
        scene = engine::make<engine::Scene>();
        engine::stage().replaceScene(scene);
        runFor(0.02);
    }

    engine::Ref<engine::Scene> scene;
};

} // namespace

TEST_F(NoticeAndTickerTest, TheBoardClosesTheWebViewWhenItGoes) {
    int oks = 0;
    // The listener adds up the values it receives, so `oks` shows how many answers arrived.
    auto board = scene->addChild(engine::make<CNotice>([&](const CNoticeRet& ret) { oks += ret.value; }));
    board->showWeb("A notice", CNotice::kWebViewNotice);
    // A title key without a text is shown as it stands.
    board->enterWithType2("a title the bag lacks");
    EXPECT_EQ(phone.webView, "A notice");
    EXPECT_EQ(board->title()->string(), "a title the bag lacks");
    board->callBackMenu();
    board->callBackMenu();
    EXPECT_EQ(oks, 2) << "the board leaves closing to its listener";

    // An unknown type leaves the title alone, yet the web view is closed.
    board->enterWithType(42);
    EXPECT_EQ(board->title()->string(), "a title the bag lacks");
    EXPECT_EQ(phone.webView, "");
    // Opens a web view again, so that removing the board has something to close.
    board->showWeb("Again", 3);
    board->removeFromParent();
    EXPECT_EQ(phone.webView, "");
}

TEST_F(NoticeAndTickerTest, TheBoardTakesTheTouchesOfADialogLeftOpenBeneathIt) {
    // Stands in for an open dialog: it listens at the modal priority and claims each touch it is
    // offered, so a touch that gets past the board is counted.
    struct Beneath : engine::Layer {
        Beneath() { enableTouch(kTouchPriorityModal, engine::TouchMode::Swallow); }
        bool onTouchBegan(const engine::Touch& /*touch*/) override {
            ++touches;
            return true;
        }
        int touches = 0;
    };
    auto beneath = scene->addChild(engine::make<Beneath>());
    int oks = 0;
    auto board = scene->addChild(engine::make<CNotice>([&](const CNoticeRet& ret) { oks += ret.value; }));
    board->enterWithType2("noticeTip1");
    runFor(0.1);
    // One of the two points answers OK and the other does not, but neither may reach the layer
    // beneath.
    for (const engine::Vec2 at : {engine::Vec2{320, 112}, engine::Vec2{320, 600}}) {
        engine::input().touchDown(at);
        runFor(0.02);
        engine::input().touchUp(at);
        runFor(0.02);
    }
    EXPECT_EQ(oks, 1) << "the board's OK answers";
    EXPECT_EQ(beneath->touches, 0) << "nothing beneath the board takes a touch";
}

TEST_F(NoticeAndTickerTest, AnnouncementsAreFetchedTenSecondsAfterLoginAndScrollOneByOne) {
    server.on("Card.noticeMsg", R"({"rc":0,"msgList":[{"cardId":"12_card","nickName":"Zhao"},)"
                                R"({"cardId":"13_card","nickName":"Qian"}]})");
    // The server's clock decides when announcements are due.
    server.on("Scene.init", R"({"rc":0,"server_now":1800000000})");
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    // Loads the server's time before the login is reported, since the announcements are timed by
    // it.
    CGameData::Inst()->requestIndex();
    main->loginFinished();
    // The two waits enclose the tenth second: nothing is fetched at 9.5 seconds, and the request
    // has gone out by 10.5.
    runFor(9.5);
    EXPECT_THAT(methods(), Not(Contains("Card.noticeMsg")));
    runFor(1);
    EXPECT_THAT(methods(), Contains("Card.noticeMsg"));
    EXPECT_FALSE(main->tickerLine()) << "a fetched list waits for the next check";

    // A hint line keeps the check armed; the first announcement starts at once.
    main->showBottomPromptInfo("Pick a floor");
    runFor(0.1);
    ASSERT_TRUE(main->tickerLine());
    EXPECT_THAT(main->tickerLine()->string(), testing::HasSubstr("Zhao"));
    EXPECT_EQ(main->hintLine()->string(), "Pick a floor");

    const float width = main->tickerLine()->textLabel()->contentSize().width;
    runFor(1.2 + width / 30 + 1.2);
    EXPECT_THAT(main->tickerLine()->string(), testing::HasSubstr("Qian"));

    main->showBottomPromptInfo("");
    EXPECT_FALSE(main->hintLine()->hasActions());
    EXPECT_EQ(main->hintLine()->position(), engine::Vec2(642, 110));
}

TEST_F(NoticeAndTickerTest, ALongAnnouncementIsCutToWholeCharacters) {
    std::string name;
    // The character takes three bytes in UTF-8, so the name is 180 bytes long. A cut at 100 bytes
    // would split the 34th character, while 99 ends exactly after the 33rd.
    for (int character = 0; character < 60; ++character)
        name += "赵";
    server.on("Card.noticeMsg", R"({"rc":0,"msgList":[{"cardId":"12_card","nickName":")" + name + R"("}]})");
    server.on("Scene.init", R"({"rc":0,"server_now":1800000000})");
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    CGameData::Inst()->requestIndex();
    main->loginFinished();
    runFor(10.5);
    main->showBottomPromptInfo("Pick a floor");
    runFor(0.1);
    ASSERT_TRUE(main->tickerLine());
    // The store keeps every announcement of the run, in order: let the earlier ones pass.
    for (int passed = 0; passed < 5 && main->tickerLine()->string().find(name.substr(0, 99)) == std::string::npos;
         ++passed)
        runFor(1.2 + main->tickerLine()->textLabel()->contentSize().width / 30 + 1.2);
    const std::string line = main->tickerLine()->string();
    // The name keeps its first 99 bytes, 33 characters; the line counts characters, not bytes.
    EXPECT_THAT(line, testing::HasSubstr(name.substr(0, 99)));
    // Text besides the name must survive, so the cut applies to the name and not to the whole
    // line.
    EXPECT_THAT(line, testing::HasSubstr("5☆"));
    EXPECT_LE(engine::decodeUtf8(line).size(), 99U);
}

TEST_F(NoticeAndTickerTest, EachRewardViewOpensTheBoardWithItsTitleAndItsOkClosesIt) {
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    struct Case {
        void (MainScene::*show)();
        const char* title;
    };
    // The last two views share one title, so for them the title alone does not tell which was
    // opened.
    for (const Case& view :
         {Case{&MainScene::showGiftNotice, "noticeTip2"}, Case{&MainScene::showLendInfoNotice, "noticeTip3"},
          Case{&MainScene::showNoticeInviteAward, "noticeTip4"},
          Case{&MainScene::showNoticegetinvertreward, "noticeTip4"}}) {
        (main.get()->*view.show)();
        ASSERT_TRUE(main->rewardBoard()) << view.title;
        EXPECT_EQ(main->rewardBoard()->title()->string(), localized(view.title));
        EXPECT_FALSE(main->rewardBoard()->board()->children().empty()) << view.title << " has no rows";
        EXPECT_FALSE(main->getBottomPanelIsEnableOrNot());
        // The OK has to remove the board and unlock the panel, or the next view would start from a
        // locked one.
        main->rewardBoard()->callBackMenu();
        EXPECT_FALSE(main->rewardBoard());
        EXPECT_TRUE(main->getBottomPanelIsEnableOrNot());
    }
}

TEST_F(NoticeAndTickerTest, ASecondLoginsBoardReplacesTheFirstSoThatOneOkClosesIt) {
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    // Counts boards by type among the children, because `noticeBoard()` gives one board and would
    // not reveal a second beneath it.
    const auto boards = [&] {
        return std::count_if(main->children().begin(), main->children().end(),
                             [](const auto& child) { return dynamic_cast<const CNotice*>(child.get()) != nullptr; });
    };
    main->showNotice();
    main->showNotice();
    EXPECT_EQ(boards(), 1);
    // Presses OK until the board is gone. The limit of 20 turns a board that never closes into a
    // failed check instead of an endless loop.
    for (int ok = 0; ok < 20 && main->noticeBoard(); ++ok)
        main->noticeBoard()->callBackMenu();
    EXPECT_EQ(boards(), 0);
    EXPECT_TRUE(main->getBottomPanelIsEnableOrNot());
}

TEST_F(NoticeAndTickerTest, TheLoginGiftStandsInColumnsWithRoomForEachNumbersDigits) {
    server.on("Activity.getLoginReward", R"({"rc":0,"user_info":{"login_days":7,"total_logins":0},)"
                                         R"("reward":{"id":1,"prizeCoin":5,"prizeGold":12000,"prizePoint":250}})");
    // Both reward requests use the same method name, so the second is told apart by "type=2" in
    // its address.
    server.on("type=2", R"({"rc":0,"user_info":{"login_days":0,"total_logins":1234},)"
                        R"("reward":{"id":2,"prizeCoin":88,"prizeGold":999999,"prizePoint":3}})");
    // All three requests come before the board opens, since it takes its numbers from the data
    // they load.
    CGameData::Inst()->requestIndex();
    CGameData::Inst()->getLoginReward();
    CGameData::Inst()->getLoginReward2();
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    main->showGiftNotice();
    ASSERT_TRUE(main->rewardBoard());
    const engine::Node& board = *main->rewardBoard()->board();
    const auto& labels = board.children();
    // Left edges and widths of the texts in the design space, from the board's lower-left corner.
    const auto left = [&board](const engine::Node& node) {
        const engine::Label& text = *dynamic_cast<const TextNode&>(node).textLabel();
        return board.position().x - board.contentSize().width / 2 + node.position().x + text.position().x -
               text.anchorPoint().x * text.contentSize().width;
    };
    const auto width = [](const engine::Node& node) {
        return dynamic_cast<const TextNode&>(node).textLabel()->contentSize().width;
    };

    struct Case {
        const char* number;
        float numberLeft;
        /// None: past five digits the unit only has to clear the number.
        std::optional<float> unitLeft;
    };
    // Labels of 140 points (160 for the points rows); headings from 142 and 150, rewards from 230 and 250.
    const std::vector<Case> cases{
        {"1234", 282, 334}, {"88", 370, 410}, {"999999", 370, std::nullopt}, {"3", 390, 418},
        {"7", 282, 298},    {"5", 370, 398},  {"12000", 370, 442},           {"250", 390, 442},
    };
    for (const Case& expected : cases) {
        // Finds a number by its exact text, so the numbers in the replies have to differ from one
        // another.
        const auto number = std::find_if(labels.begin(), labels.end(), [&](const auto& child) {
            const auto* label = dynamic_cast<const TextNode*>(child.get());
            return label && label->string() == expected.number;
        });
        ASSERT_NE(number, labels.end()) << expected.number;
        // The unit is taken to be the child right after its number, so the order in which the
        // board adds its labels matters. Both checks have to pass before the iterators are
        // dereferenced.
        ASSERT_NE(number + 1, labels.end()) << expected.number;
        const engine::Node& unit = **(number + 1);
        EXPECT_FLOAT_EQ(left(**number), expected.numberLeft) << expected.number;
        if (expected.unitLeft) {
            EXPECT_FLOAT_EQ(left(unit), *expected.unitLeft) << expected.number;
        }
        // Holds for all rows, including the six-digit number whose unit has no fixed place.
        EXPECT_LE(left(**number) + width(**number), left(unit)) << expected.number << " covers its unit";
    }
}
