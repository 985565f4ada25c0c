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
    auto board = scene->addChild(engine::make<CNotice>([&](const CNoticeRet& ret) { oks += ret.value; }));
    board->showWeb("A notice", CNotice::kWebViewNotice);
    board->enterWithType2("a title the bag lacks");
    EXPECT_EQ(phone.webView, "A notice");
    EXPECT_EQ(board->title()->string(), "a title the bag lacks");
    board->callBackMenu();
    board->callBackMenu();
    EXPECT_EQ(oks, 2) << "the board leaves closing to its listener";

    board->enterWithType(42);
    EXPECT_EQ(board->title()->string(), "a title the bag lacks");
    EXPECT_EQ(phone.webView, "");
    board->showWeb("Again", 3);
    board->removeFromParent();
    EXPECT_EQ(phone.webView, "");
}

TEST_F(NoticeAndTickerTest, TheBoardTakesTheTouchesOfADialogLeftOpenBeneathIt) {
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
    CGameData::Inst()->requestIndex();
    main->loginFinished();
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
    EXPECT_THAT(line, testing::HasSubstr("5☆"));
    EXPECT_LE(engine::decodeUtf8(line).size(), 99U);
}

TEST_F(NoticeAndTickerTest, EachRewardViewOpensTheBoardWithItsTitleAndItsOkClosesIt) {
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    struct Case {
        void (MainScene::*show)();
        const char* title;
    };
    for (const Case& view :
         {Case{&MainScene::showGiftNotice, "noticeTip2"}, Case{&MainScene::showLendInfoNotice, "noticeTip3"},
          Case{&MainScene::showNoticeInviteAward, "noticeTip4"},
          Case{&MainScene::showNoticegetinvertreward, "noticeTip4"}}) {
        (main.get()->*view.show)();
        ASSERT_TRUE(main->rewardBoard()) << view.title;
        EXPECT_EQ(main->rewardBoard()->title()->string(), localized(view.title));
        EXPECT_FALSE(main->rewardBoard()->board()->children().empty()) << view.title << " has no rows";
        EXPECT_FALSE(main->getBottomPanelIsEnableOrNot());
        main->rewardBoard()->callBackMenu();
        EXPECT_FALSE(main->rewardBoard());
        EXPECT_TRUE(main->getBottomPanelIsEnableOrNot());
    }
}

TEST_F(NoticeAndTickerTest, ASecondLoginsBoardReplacesTheFirstSoThatOneOkClosesIt) {
    auto main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
    const auto boards = [&] {
        return std::count_if(main->children().begin(), main->children().end(),
                             [](const auto& child) { return dynamic_cast<const CNotice*>(child.get()) != nullptr; });
    };
    main->showNotice();
    main->showNotice();
    EXPECT_EQ(boards(), 1);
    for (int ok = 0; ok < 20 && main->noticeBoard(); ++ok)
        main->noticeBoard()->callBackMenu();
    EXPECT_EQ(boards(), 0);
    EXPECT_TRUE(main->getBottomPanelIsEnableOrNot());
}
