/*
 * Tests the album of collected cards and the tab that opens it and redeems gift codes. `AlbumKit`
 * loads a small collection and records what the album reports; `OtherKit` builds on it with a
 * configured card, a host of its own and the entered tab. Both drop the requests of their set-up,
 * so the counts in the tests begin at zero. Most album tests work in a grid whose cells repeat
 * every 105 points from the corner at (5, 720); the tab tests call its callbacks directly and read
 * the outcome from labels and recorded requests.
 */
#include "tests/Arena/ArenaKit.h"

#include "Other/OtherCardLayer.h"
#include "Other/OtherMain.h"

#include "Common/CListLayer.h"
#include "Common/CScrollBar.h"
#include "Common/CShowCardInf.h"
#include "Common/Dialog2.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr int kHead = 100;

/// Card kinds 1 to 3 have heads of 100 x 100: six columns 5 points apart. Kind 1 was collected once, kind 2 is
/// held, kind 3 carries a state the album does not select, kind 244 is held without a head.
struct AlbumKit : ArenaKit {
    explicit AlbumKit(engine::Size head = {kHead, kHead}) {
        const int width = static_cast<int>(head.width);
        const int height = static_cast<int>(head.height);
        // The pictures must be there before an album is made, since it takes its columns and gap
        // from the size of the heads.
        addFrames("heads.png", {"1_head.png", "2_head.png", "3_head.png"}, width, height);
        addPicture("hr_query_box.PNG", width, height);
        addPicture("no.png", 40, 20);
        addPicture("lvnum.png", 100, 20);
        on("Card.unlocked", R"({"rc":0,"collection":{"1_card":1,"2_card":2,"3_card":3,"244_card":2}})");
        CGameData::Inst()->collectionRequest();
        forgetRequests();
    }

    engine::Ref<OtherCardLayer> openAlbum() {
        // The answer carries the kind's index from zero, so a tap on kind 1 records 0. The
        // callback holds a pointer to the kit, which must outlive the album.
        auto album = scene().addChild(
            engine::make<OtherCardLayer>([this](const OtherCardSelRet& answer) { selected.push_back(answer.index); }));
        frame();
        return album;
    }

    /// A tap on a point of the album, given in its own space.
    void tapAlbum(const OtherCardLayer& album, engine::Vec2 local) { tap(album.toSurfaceSpace(local)); }

    std::vector<int> selected;
};

/// The sprite that stands at the cell's top left corner.
const engine::Sprite* cellAt(const OtherCardLayer& album, engine::Vec2 corner) {
    for (const auto& child : album.children())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->position() == corner && sprite->anchorPoint() == engine::Vec2(0, 1))
            return sprite;
    return nullptr;
}

std::vector<float> numberXs(const OtherCardLayer& album, const std::vector<std::string>& numbers) {
    std::vector<float> xs;
    // The numbers lead the outer loop, so the result follows the order asked for and not that of
    // the children; a number drawn twice would give two entries.
    for (const std::string& number : numbers)
        for (const auto& child : album.children())
            if (const auto* label = dynamic_cast<const engine::NumberLabel*>(child.get());
                label && label->string() == number)
                xs.push_back(label->position().x);
    return xs;
}

} // namespace

TEST(OtherCardLayer, ShowsEachKindByItsStateAndNumbersIt) {
    AlbumKit kit;
    const auto album = kit.openAlbum();
    EXPECT_EQ(album->columns(), 6);
    EXPECT_EQ(album->gap(), 5);
    const engine::Sprite* first = cellAt(*album, {5, 720});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->opacity(), 128) << "collected once: dimmed";
    const engine::Sprite* second = cellAt(*album, {110, 720});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->opacity(), 255);
    // Kind 7 was never collected and kind 244 has no head: both show the placeholder.
    for (const engine::Vec2 corner : {engine::Vec2{5, 615}, engine::Vec2{5 + 105 * 3, 720 - 105 * 40}}) {
        // Kind 7 opens the second row, at 720 - 105 = 615. Kind 244 has index 243 = 40 * 6 + 3,
        // which puts it in the fourth column of the last row.
        const engine::Sprite* cell = cellAt(*album, corner);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->picture().area.size, engine::Size(kHead, kHead));
    }
    // One digit stands 10 right of the middle, two 2, three 4 left of it.
    EXPECT_THAT(numberXs(*album, {"1", "12", "100"}), testing::ElementsAre(5 + 50 + 10, 530 + 50 + 2, 320 + 50 - 4));
    // 41 rows; the last row's bottom reaches y 192 at the limit.
    EXPECT_FLOAT_EQ(album->scrollLimit(), 192 - (720 - 40 * 105 - 100));
    ASSERT_TRUE(album->scrollBar());
}

TEST(OtherCardLayer, ReportsTapsOnCollectedKindsOnly) {
    AlbumKit kit;
    const auto album = kit.openAlbum();
    // With cells 100 wide and 105 apart, x 50, 160 and 265 fall on kinds 1, 2 and 3, while 107
    // lies between one cell's edge at 105 and the next one's at 110. At y 617 the tap is just
    // under the first row, which ends at 620.
    for (const engine::Vec2 at : {engine::Vec2{50, 670}, engine::Vec2{160, 670}, engine::Vec2{265, 670},
                                  engine::Vec2{107, 670}, engine::Vec2{50, 617}})
        kit.tapAlbum(*album, at);
    EXPECT_THAT(kit.selected, testing::ElementsAre(0, 1)) << "kind 3's state, the gap and the margin select nothing";

    // A sideways drag that hardly goes up or down is a tap where it ends, however far it went.
    kit.selected.clear();
    // The finger goes down on kind 1 and ends at x 20 + 140 = 160, over kind 2.
    const engine::Vec2 start = album->toSurfaceSpace({20, 670});
    kit.down(start);
    kit.move(start + engine::Vec2(60, 2));
    kit.move(start + engine::Vec2(140, 1));
    kit.up(start + engine::Vec2(140, 1));
    EXPECT_THAT(kit.selected, testing::ElementsAre(1));
    EXPECT_EQ(album->position().y, 1) << "it still followed the finger";

    // The last row holds kinds 241 to 245; its sixth place is empty.
    album->moveY(album->scrollLimit());
    kit.frame();
    kit.selected.clear();
    const float lastTop = 720 - 40 * 105;
    // Kind 244 shows only the placeholder but is held, so it can be chosen and reports index 243.
    kit.tapAlbum(*album, {5 + 105 * 3 + 50, lastTop - 50});
    kit.tapAlbum(*album, {5 + 105 * 5 + 50, lastTop - 50});
    EXPECT_THAT(kit.selected, testing::ElementsAre(243));
}

TEST(OtherCardLayer, DragsStayWithinTheGridAndFlingsAreCapped) {
    AlbumKit kit;
    const auto album = kit.openAlbum();
    // The offset runs from 0 to the scroll limit, here 192 - (720 - 4200 - 100) = 3772, and
    // `moveY` holds the album at either end.
    album->moveY(-50);
    EXPECT_EQ(album->position().y, 0);
    album->moveY(1e6F);
    EXPECT_EQ(album->position().y, album->scrollLimit());
    // The bar's y falls by as much as the album has risen.
    EXPECT_EQ(album->scrollBar()->position(), engine::Vec2(630, 435 - album->scrollLimit()));
    album->moveY(-album->scrollLimit());

    // A fast drag upwards in the middle of the grid.
    const engine::Vec2 start = album->toSurfaceSpace({320, 300});
    kit.down(start);
    kit.frame();
    kit.move(start + engine::Vec2(0, 40));
    kit.frame();
    // This step covers 120 - 40 = 80 points in one frame, more than the 50 at which the speed is
    // capped.
    kit.move(start + engine::Vec2(0, 120));
    kit.frame();
    kit.up(start + engine::Vec2(0, 120));
    EXPECT_TRUE(album->isFlinging());
    EXPECT_FLOAT_EQ(album->speed(), 50);
    const float released = album->position().y;
    kit.frames(3);
    EXPECT_FALSE(album->isFlinging());
    EXPECT_GT(album->position().y, released + 500);
    EXPECT_TRUE(kit.selected.empty());

    // A touch below the band is left to others.
    const float y = album->position().y;
    // Where a touch begins decides: y 140 is below the grid's lower edge at 192, so the drag is
    // not followed even once it reaches 400.
    kit.tap(album->parent()->toSurfaceSpace({320, 140}));
    kit.down(album->parent()->toSurfaceSpace({320, 140}));
    kit.move(album->parent()->toSurfaceSpace({320, 400}));
    kit.up(album->parent()->toSurfaceSpace({320, 400}));
    EXPECT_EQ(album->position().y, y);
}

TEST(OtherCardLayer, AGridThatFitsNeitherScrollsNorShowsABar) {
    // Heads two points high make rows so low that the whole grid ends at or above the lower edge.
    // The limit is then zero or less and must not serve as the upper bound: `moveY(100)` has to
    // leave the album at 0.
    AlbumKit kit({10, 2});
    const auto album = kit.openAlbum();
    EXPECT_LE(album->scrollLimit(), 0);
    EXPECT_FALSE(album->scrollBar()->isVisible());
    album->moveY(100);
    EXPECT_EQ(album->position().y, 0);
}

namespace {

struct OtherHost : Kit::Host {
    void gotoOtherMain() override { ++otherVisits; }
    void enableBottomPanel(bool enabled) override { bottomEnabled = enabled; }
    int otherVisits = 0;
    bool bottomEnabled = true;
};

/// The other tab on a logged-in store whose configuration knows card 64 as a four-star card.
struct OtherKit : AlbumKit {
    OtherKit() {
        SceneHost::install(&otherHost);
        server.on("Config.get", R"({"rc":0,"card":{"64_card":{"star":"4","cost":"3"}}})");
        CGameData::Inst()->cfgRequest();
        tab = scene().addChild(engine::make<OtherMain>());
        tab->enter();
        frame();
        forgetRequests();
    }

    /// Types the code into a new gift-code window and presses its OK; the text of the result.
    std::string redeem(const std::string& code) {
        tab->cbList({.row = 3, .tag = OtherMain::kGiftCodeRow});
        EXPECT_TRUE(tab->giftCodeDialog());
        tab->setKeyboard();
        tab->codeField()->insertText(code);
        // No frame runs between OK and the reading of the dialog, so the answer must be up when
        // this returns.
        tab->Getgiftbag({});
        Dialog2* result = tab->resultDialog();
        std::vector<std::string> texts;
        collect(*result, texts);
        // The walk over the dialog ends at its last label, which holds the result; a dialog
        // without text gives an empty string.
        return texts.empty() ? std::string() : texts.back();
    }

    static void collect(const engine::Node& node, std::vector<std::string>& texts) {
        if (const auto* label = dynamic_cast<const TextNode*>(&node))
            texts.push_back(label->string());
        for (const auto& child : node.children())
            collect(*child, texts);
    }

    OtherHost otherHost;
    engine::Ref<OtherMain> tab;
};

constexpr const char* kPrize =
    R"({"rc":0,"reward":{"level":1,"cardId":"64_card","cardName":"Zhao Yun","coin":30,"gold":5000}})";

} // namespace

TEST(OtherMain, TheAlbumAsksForTheCollectionOnlyWhenTheStoreNeedsIt) {
    OtherKit kit;
    kit.tab->cbList({.row = 0, .tag = OtherMain::kAlbumRow});
    kit.frames(0.1);
    // Zero, because the kit has already loaded the collection and nothing has changed it since.
    EXPECT_EQ(kit.asked("Card.unlocked"), 0);
    ASSERT_TRUE(kit.tab->album());
    // Index 63 is kind 64, the one card the configuration knows.
    kit.tab->cbOtherCardLayer({.index = 63});
    EXPECT_TRUE(kit.tab->cardDetail().isVisible());
    EXPECT_LT(kit.tab->backItem().parent()->zOrder(), kit.tab->cardDetail().zOrder())
        << "the card's view, with a back button of its own, covers the tab's";
    EXPECT_FALSE(kit.otherHost.bottomShown);
    kit.tab->btnCallback();
    EXPECT_FALSE(kit.tab->album());

    kit.on("Card.drawCard", R"({"rc":0})");
    // After a draw the collection in the store counts as out of date, and the next visit has to
    // ask. The later draws in this test serve the same end: without them the failing replies would
    // not be fetched.
    CGameData::Inst()->freeGachaRequest(1);
    kit.tab->cbList({.row = 0, .tag = OtherMain::kAlbumRow});
    kit.frames(0.1);
    EXPECT_EQ(kit.asked("Card.unlocked"), 1);
    EXPECT_TRUE(kit.tab->album());
    kit.tab->btnCallback();

    // A reply that is not JSON leads back to the menu without a dialog; a server's refusal is shown.
    CGameData::Inst()->freeGachaRequest(1);
    kit.on("Card.unlocked", "<html>busy</html>");
    kit.tab->cbList({.row = 0, .tag = OtherMain::kAlbumRow});
    kit.frames(0.1);
    EXPECT_FALSE(kit.tab->album());
    EXPECT_FALSE(kit.tab->poller().dialog());
    EXPECT_EQ(kit.tab->menuList().rowCount(), 5);
    // The failure must not stay behind: the status is ok again and the bottom panel can be used.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), kReqStatOk);
    EXPECT_TRUE(kit.otherHost.bottomEnabled);

    CGameData::Inst()->freeGachaRequest(1);
    kit.on("Card.unlocked", R"({"rc":500,"msg":"later"})");
    kit.tab->cbList({.row = 0, .tag = OtherMain::kAlbumRow});
    kit.frames(0.1);
    EXPECT_FALSE(kit.tab->album());
    EXPECT_TRUE(kit.tab->poller().dialog());
}

TEST(OtherMain, AGiftCodeReportsItsPrizeOrWhyItWasRefused) {
    OtherKit kit;
    // The prize is told in the game's own words even where the bag has others.
    kit.server.on("Config.language", R"({"rc":0,"获得%d星%s武将、\n%d元宝、%d金币":"%d stars, %s, %d coins, %d gold",)"
                                     R"("获得%d星%s武将":"%d stars, %s"})");
    CGameData::Inst()->requestALanguageBag();
    // Shows that the bag is in force; without it the check below would pass whether or not the
    // prize were translated.
    ASSERT_EQ(localized("获得%d星%s武将"), "%d stars, %s");
    kit.on("Activity.useActiveCode", kPrize);
    // The 4 comes from the configuration by the card's id, the rest from the reply, with `coin` as
    // the first amount and `gold` as the second.
    EXPECT_EQ(kit.redeem("WELCOME"), "获得4星Zhao Yun武将、\n30元宝、5000金币");
    EXPECT_THAT(kit.lastPairsOf("Activity.useActiveCode"), testing::HasSubstr("WELCOME"));
    EXPECT_EQ(kit.asked("Card.getAll"), 1);
    kit.tab->backOtherMenu({});
    EXPECT_EQ(kit.otherHost.otherVisits, 1);

    kit.on("Activity.useActiveCode",
           R"({"rc":0,"reward":{"level":1,"cardId":"64_card","cardName":"Zhao Yun","coin":0,"gold":0}})");
    EXPECT_EQ(kit.redeem("STAR1"), "获得4星Zhao Yun武将") << "a prize without coins or gold names the card alone";

    // The first three codes have texts of their own; 555 has none and ends in the general one,
    // shown by its key.
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"rc":213})", "输入的序号有误！"},
        {R"({"rc":217})", "此组序号已兑换过！"},
        {R"({"rc":100})", "输入的序号不能为空！"},
        {R"({"rc":555})", "othertip11"},
    };
    for (const auto& [reply, text] : refusals) {
        kit.on("Activity.useActiveCode", reply);
        EXPECT_EQ(kit.redeem("X1"), text) << reply;
    }
}

TEST(OtherMain, AFailedGiftCodeDoesNotReportAnEarlierPrize) {
    OtherKit kit;
    kit.on("Activity.useActiveCode", kPrize);
    // The result is left unread: this call is here to leave a prize behind that the next failure
    // might show again.
    kit.redeem("WELCOME");
    kit.server.on("Activity.useActiveCode", FakeServer::Reply{.body = "", .status = 500});
    const std::string text = kit.redeem("WELCOME");
    EXPECT_EQ(text, "othertip11");
    kit.on("Activity.useActiveCode", "not json");
    EXPECT_EQ(kit.redeem("WELCOME"), "othertip11");
    kit.on("Activity.useActiveCode", R"({"rc":217})");
    kit.redeem("WELCOME");
    kit.server.on("Activity.useActiveCode", FakeServer::Reply{.body = "", .status = 500});
    EXPECT_EQ(kit.redeem("WELCOME"), "othertip11") << "nor an earlier refusal";
}

TEST(OtherMain, TheCodeFieldTakesTwelveLettersOrDigits) {
    OtherKit kit;
    kit.tab->cbList({.row = 3, .tag = OtherMain::kGiftCodeRow});
    kit.tab->setKeyboard();
    engine::TextField& field = *kit.tab->codeField();
    ASSERT_TRUE(field.isAttached());
    field.insertText("-ABC");
    field.insertText("AB-C");
    // 4 + 9 = 13 passes the limit of 12, so the whole insertion is dropped, not cut to fit; the 8
    // characters after it fill the field exactly, and the single 9 finds no room.
    field.insertText("123456789");
    field.insertText("12345678");
    field.insertText("9");
    EXPECT_EQ(field.string(), "AB-C12345678") << "a paste is judged by its first character and its length";
    field.deleteBackward();
    field.insertText("9");
    EXPECT_EQ(field.string(), "AB-C12345679");
}

TEST(OtherMain, EachVisitOfTheGiftCodeWindowLeavesNothingBehind) {
    OtherKit kit;
    // Taken before the first visit, so a window or result left behind by either way out would
    // raise the count.
    const std::size_t before = kit.tab->children().size();
    kit.on("Activity.useActiveCode", R"({"rc":213})");
    kit.redeem("A");
    kit.tab->innerExit();
    kit.tab->enter();
    kit.tab->cbList({.row = 3, .tag = OtherMain::kGiftCodeRow});
    kit.tab->btnCallback();
    kit.frame();
    EXPECT_EQ(kit.tab->children().size(), before);
    EXPECT_FALSE(kit.tab->giftCodeDialog());
    EXPECT_FALSE(kit.tab->resultDialog());
    EXPECT_EQ(kit.asked("Activity.useActiveCode"), 1) << "the back button sends nothing";
}

TEST(OtherMain, LeavingTheTabTakesItsNoticeBoardAlong) {
    // A bare layer is enough, since the test asks only whether the board is held and has a parent.
    struct WithBoard : OtherMain {
        engine::Ref<engine::Layer> makeNoticeBoard(std::function<void()> /*onOk*/) override {
            return engine::make<engine::Layer>();
        }
    };
    OtherKit kit;
    auto tab = kit.scene().addChild(engine::make<WithBoard>());
    tab->enter();
    tab->cbList({.row = 4, .tag = OtherMain::kNoticeRow});
    engine::Layer* board = tab->noticeBoard();
    ASSERT_TRUE(board);
    // A new day's login leaves the tab while the board is up.
    tab->exit();
    EXPECT_FALSE(tab->noticeBoard());
    EXPECT_FALSE(board->parent());
}
