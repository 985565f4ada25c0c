/*
 * Plays the draws of the draw tab from the menu to the cards shown. A draw goes through the
 * confirmation, the draw request, the card list, the reveal and then either one card's detail or a
 * grid of heads. The drawn ucids come from the draw reply, but the cards themselves are looked up
 * in the card list, so a test scripts both. Other tests cover what keeps a draw from starting: a
 * full box, too few coins or a failed request.
 */
#include "tests/Gacha/DrawFixture.h"

#include "Gacha/GachaGet.h"

#include "Common/CShowCardInf.h"
#include "Common/CommDlg.h"
#include "Common/DialogForGacha.h"
#include "Common/RequestPoller.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {

// Passed straight to the callbacks as the player's yes, in place of a tap on the confirmation's
// button.
constexpr DialogForGachaRet kConfirmed{true};
// Holds both ucids that the coin cases draw, one of each card kind, and also serves as the content
// of a full box of two.
const DrawKit::Cards kDrawn{{"a", 12}, {"b", 13}};

/// A coin single draw, the free one or the paid one, whose draw or card list may fail once.
struct CoinCase {
    // Names the case in the trace of a failed check.
    const char* name;
    bool free;
    // Fails the draw request itself; cardsFailOnce lets the draw succeed and fails the card list
    // fetched after it. The two differ in what a retry may send.
    bool drawFailsOnce;
    bool cardsFailOnce;
    // A coin single draw can bring two cards. The number of ucids decides which reveal and which
    // result view are expected.
    std::vector<std::string> drawn;
};

TEST(DrawTab, ACoinSingleDrawIsSeenThroughAlikeOnTheFirstTryAndOnResend) {
    const std::vector<CoinCase> cases{
        {"one card", false, false, false, {"a"}},
        {"two cards", false, false, false, {"a", "b"}},
        {"two cards on resend", false, true, false, {"a", "b"}},
        {"the free draw on resend", true, true, false, {"a"}},
        {"two free cards after the card list failed", true, false, true, {"a", "b"}},
    };
    for (const CoinCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        // Due exactly now, or not for a while yet.
        const int lastFree = DrawKit::kNow - (expected.free ? DialogForGacha::kFreeDrawPeriod : 1000);
        DrawKit kit(R"("coin":300,"free_draw_time":)" + std::to_string(lastFree));
        // The free draw has a server method of its own, so a resend has to remember which of the
        // two it was.
        const std::string method = expected.free ? "Card.freeDrawSuperCard" : "Card.drawCard";
        kit.tab->YuanbaoGachaMenu();
        EXPECT_EQ(kit.tab->freeDrawDue(), expected.free);
        kit.tab->enterUnusualGacha(GachaMain::kOneDrawTag);
        ASSERT_TRUE(kit.tab->confirmation());

        kit.server.on(method, expected.drawFailsOnce ? kFailedReply : DrawKit::drawReply(expected.drawn));
        if (expected.cardsFailOnce)
            kit.server.on("Card.getAll", kFailedReply);
        else
            kit.serveCards(kDrawn);
        // Called only to clear the log before the draw.
        kit.sent(method);
        kit.tab->beginUnusualGachaGet(kConfirmed);
        kit.frames(0.1);
        if (expected.drawFailsOnce || expected.cardsFailOnce) {
            ASSERT_TRUE(kit.tab->poller().dialog());
            // The good replies are put in place before the retry is tapped, so the failure happens
            // exactly once.
            kit.server.on(method, DrawKit::drawReply(expected.drawn));
            kit.serveCards(kDrawn);
            kit.answerDialog(CommDlg::kRetryTag);
            kit.frames(0.1);
        }
        const int draws = kit.sent(method);
        // When the draw failed, the first try and the resend make two. When only the card list
        // failed, the draw has already been made on the server, and a second one would charge the
        // player or use the free draw again.
        EXPECT_EQ(draws, expected.drawFailsOnce ? 2 : 1) << "a failed card list never draws again";
        if (expected.free) {
            EXPECT_EQ(kit.sent("Card.drawCard"), 0) << "the free draw is never sent as a paid one";
        }

        GachaGet* reveal = kit.tab->reveal();
        ASSERT_TRUE(reveal);
        const bool two = expected.drawn.size() == 2;
        EXPECT_EQ(reveal->kind(), two ? GachaShowType_Two : GachaShowType_CoinOne);
        // A reveal of a single card leaves its card list empty; the list is filled for the kinds
        // that show several.
        EXPECT_EQ(reveal->cards().size(), two ? 2U : 0U);
        EXPECT_FALSE(kit.drawHost.bottomShown);
        kit.playReveal();
        if (two) {
            EXPECT_EQ(kit.tab->requestState(), GachaRequestState_CoinTwoCards);
            ASSERT_TRUE(kit.tab->resultGrid());
            EXPECT_EQ(kit.tab->resultGrid()->children().size(), 2U);
            // The line counts single draws: 300 coins pay ten.
            EXPECT_EQ(kit.tab->line(2)->string(), localized("gachacoin2") + " 10 " + localized("gachacoin3"));
        } else {
            ASSERT_TRUE(kit.tab->cardDetail());
            EXPECT_TRUE(kit.tab->cardDetail()->isVisible());
            // One card goes straight to its detail, with no grid in between.
            EXPECT_EQ(kit.tab->drawnUcid(), "a");
        }
    }
}

TEST(DrawTab, TheFreeDrawReplacesTheCoinOfferWhenItComesDue) {
    // The period ends one second after the server's present time, so adding one second below
    // reaches the exact moment at which the draw falls due.
    DrawKit kit(R"("coin":300,"free_draw_time":)" +
                std::to_string(DrawKit::kNow - DialogForGacha::kFreeDrawPeriod + 1));
    kit.tab->YuanbaoGachaMenu();
    EXPECT_FALSE(kit.tab->freeDrawDue()) << "a second short";
    kit.tab->enterUnusualGacha(GachaMain::kOneDrawTag);
    ASSERT_TRUE(kit.tab->confirmation());
    EXPECT_EQ(kit.tab->confirmation()->lines()[0], localized("gachatip6"));
    EXPECT_EQ(kit.tab->confirmation()->lines()[1], localized("gachaDlgTip8") + "300" + localized("gachaDlgTip7"));
    // Running frames alone must not make the draw due; the time that counts is the server time
    // held in the store.
    kit.frames(0.2);
    EXPECT_FALSE(kit.tab->freeDrawDue());

    CGameData::Inst()->addServerNow(1);
    kit.frames(0.2);
    EXPECT_TRUE(kit.tab->freeDrawDue());
    // The confirmation stayed open across the change, and its second line now offers the free draw
    // instead of the price.
    ASSERT_TRUE(kit.tab->confirmation());
    EXPECT_EQ(kit.tab->confirmation()->lines()[1], localized("gachatip9"));
}

TEST(DrawTab, AFullBoxWarnsInsteadOfOfferingAnyDrawButTheFreeOne) {
    // The box holds two cards and has room for two. The player could pay for ten draws of either
    // sort, 2000 of 5000 points or all 300 coins, so only the full box stands in the way.
    DrawKit kit(R"("coin":300,"gacha_pt":5000,"max_card_num":2,"free_draw_time":0)");
    kit.own(kDrawn);
    kit.tab->FreeGachaMenu();
    kit.tab->enterFriendGacha(GachaMain::kTenDrawTag);
    EXPECT_FALSE(kit.tab->confirmation());
    EXPECT_EQ(kit.drawHost.fullBoxWarnings, 1);
    kit.tab->YuanbaoGachaMenu();
    kit.tab->enterUnusualGacha(GachaMain::kTenDrawTag);
    EXPECT_FALSE(kit.tab->confirmation());
    EXPECT_EQ(kit.drawHost.fullBoxWarnings, 2);
    // The free draw is due here, so the single coin draw gets its confirmation and the count of
    // warnings stays at two.
    kit.tab->enterUnusualGacha(GachaMain::kOneDrawTag);
    ASSERT_TRUE(kit.tab->confirmation());
    EXPECT_EQ(kit.drawHost.fullBoxWarnings, 2);
}

TEST(DrawTab, ShortOfCoinsTheConfirmationLeadsToTheShop) {
    // Ten draws cost 300 coins, so 299 is the largest amount that still falls short.
    DrawKit kit(R"("coin":299)");
    kit.tab->YuanbaoGachaMenu();
    kit.tab->enterUnusualGacha(GachaMain::kTenDrawTag);
    ASSERT_TRUE(kit.tab->confirmation());
    EXPECT_EQ(kit.tab->confirmation()->buttonText(), localized("gachaDlgTip11"));
    kit.sent("Card.drawCard");
    kit.frames(0.6);
    // This is a real tap on the confirmation's button, because the button's way to the shop is
    // what is tested. Frames run first so that the dialog can take the touch.
    kit.tap({320, 480 - 180});
    EXPECT_EQ(kit.drawHost.shopVisits, 1);
    EXPECT_EQ(kit.sent("Card.drawCard"), 0);
}

/// Friend points after a ten-draw, and the lines under the heads.
struct PointsCase {
    int points;
    // The number of ten-draws still affordable, or empty if the line is to be blank.
    std::string second;
};

TEST(DrawTab, AFriendTenDrawShowsTheHeadsAndWhatThePointsStillAfford) {
    // A ten-draw costs 2000 points: 1999 pays for none and leaves the line blank, 2000 pays for
    // one, and 4001 pays for two with one point over.
    for (const PointsCase& expected : {PointsCase{1999, ""}, PointsCase{2000, "1"}, PointsCase{4001, "2"}}) {
        SCOPED_TRACE(expected.points);
        DrawKit kit(R"("gacha_pt":6000)");
        DrawKit::Cards cards;
        std::vector<std::string> ucids;
        for (int i = 0; i < 10; ++i) {
            ucids.push_back("u" + std::to_string(i));
            // The kinds alternate, so the ten heads are not all of the same card.
            cards.emplace_back(ucids.back(), i % 2 == 0 ? 12 : 13);
        }
        kit.serveCards(cards);
        kit.server.on("Card.drawCard", DrawKit::drawReply(ucids));
        kit.tab->FreeGachaMenu();
        kit.tab->enterFriendGacha(GachaMain::kTenDrawTag);
        ASSERT_TRUE(kit.tab->confirmation());
        kit.tab->beginFriendGachaGetTen(kConfirmed);
        kit.frames(0.1);
        ASSERT_TRUE(kit.tab->reveal());
        EXPECT_EQ(kit.tab->reveal()->kind(), GachaShowType_FriendTen);
        EXPECT_EQ(kit.tab->reveal()->cards().size(), 10U);
        // The points are changed after the draw, while the reveal runs. The lines under the heads
        // must show this new amount and not the 6000 from the login.
        kit.setPlayer(R"("gacha_pt":)" + std::to_string(expected.points));
        kit.playReveal();

        EXPECT_FALSE(kit.tab->reveal());
        ASSERT_TRUE(kit.tab->resultGrid());
        ASSERT_EQ(kit.tab->resultGrid()->children().size(), 10U);
        // The heads stand on the reveal's grid.
        EXPECT_EQ(kit.tab->resultGrid()->children()[6]->position(), (engine::Vec2{190, 500}));
        EXPECT_EQ(kit.tab->line(1)->string(), localized("gachaDlgTip3") + " " + std::to_string(expected.points));
        EXPECT_EQ(kit.tab->line(2)->string(),
                  expected.second.empty()
                      ? ""
                      : localized("gachaDlgTip4") + " " + expected.second + " " + localized("gachaDlgTip5"));

        // A head shows its card; closing the detail brings the grid back.
        kit.tab->GetCardCallBack(4);
        // The callback's number starts at one, so 4 means the fourth card, u3.
        EXPECT_EQ(kit.tab->drawnUcid(), "u3");
        ASSERT_TRUE(kit.tab->cardDetail());
        kit.frames(1);
        kit.tap({320, 480});
        kit.frame();
        EXPECT_EQ(kit.tab->resultGrid()->position(), (engine::Vec2{0, 0}));
    }
}

TEST(DrawTab, TheBadgeCountsTheFriendDrawsThePlayerCanAfford) {
    // At 200 points a draw, 2000 points pay for ten and show N, 1800 pay for nine, and 199 pay for
    // none, which gives no badge at all.
    for (const auto& [points, shown] : std::vector<std::pair<int, std::string>>{{2000, "N"}, {1800, "9"}, {199, ""}}) {
        SCOPED_TRACE(points);
        DrawKit kit(R"("gacha_pt":)" + std::to_string(points));
        kit.tab->showTips();
        if (shown.empty()) {
            EXPECT_FALSE(kit.tab->badge());
            continue;
        }
        ASSERT_TRUE(kit.tab->badge());
        const auto* number = dynamic_cast<const TextNode*>(kit.tab->badge()->children().front().get());
        ASSERT_TRUE(number);
        EXPECT_EQ(number->string(), shown);
    }
}

TEST(DrawTab, CancelAfterAFailureReturnsToTheMainView) {
    DrawKit kit(R"("gacha_pt":6000)");
    kit.server.on("Card.drawCard", kFailedReply);
    kit.tab->FreeGachaMenu();
    kit.tab->enterFriendGacha(GachaMain::kOneDrawTag);
    kit.tab->beginFriendGachaGet(kConfirmed);
    kit.frames(0.1);
    kit.answerDialog(CommDlg::kCancelTag);
    kit.frames(0.6);
    // Cancel also clears the request status that the failure left in the store.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), 0);
    EXPECT_TRUE(kit.drawHost.bottomShown);
    // The button's parent standing at the origin shows that the main view has moved back into
    // place; the frames above give it time to do so.
    EXPECT_EQ(kit.tab->friendButton()->parent()->position(), (engine::Vec2{0, 0}));
}

} // namespace

namespace {

TEST(DrawTab, ADrawnCardThatIsNotAmongTheOwnedOnesIsSkipped) {
    DrawKit kit(R"("coin":300)");
    kit.serveCards({{"a", 12}});
    // The reply names two cards, but the card list has only "a". The reveal and the grid must do
    // without the other one.
    kit.server.on("Card.drawCard", DrawKit::drawReply({"a", "gone"}));
    kit.tab->YuanbaoGachaMenu();
    kit.tab->enterUnusualGacha(GachaMain::kOneDrawTag);
    kit.tab->beginUnusualGachaGet(kConfirmed);
    kit.frames(0.1);
    ASSERT_TRUE(kit.tab->reveal());
    EXPECT_EQ(kit.tab->reveal()->cards().size(), 1U);
    kit.playReveal();
    ASSERT_TRUE(kit.tab->resultGrid());
    EXPECT_EQ(kit.tab->resultGrid()->children().size(), 1U);

    // A single card that is not there: no detail, and back to the main view.
    kit.server.on("Card.drawCard", DrawKit::drawReply({"gone"}));
    // Leaves the result view first, so that the second draw starts from the tab's menu as the
    // first did.
    kit.tab->btnCallback();
    kit.tab->YuanbaoGachaMenu();
    kit.tab->enterUnusualGacha(GachaMain::kOneDrawTag);
    kit.tab->beginUnusualGachaGet(kConfirmed);
    kit.frames(0.1);
    ASSERT_TRUE(kit.tab->reveal());
    // The reveal still plays for a card that cannot be found, but has no picture to show.
    EXPECT_FALSE(kit.tab->reveal()->cardPicture());
    kit.playReveal();
    // The detail may be absent or merely hidden; both count as not shown.
    EXPECT_FALSE(kit.tab->cardDetail() && kit.tab->cardDetail()->isVisible());
    EXPECT_TRUE(kit.drawHost.bottomShown);
    kit.frames(0.6);
    EXPECT_EQ(kit.tab->friendButton()->parent()->position(), (engine::Vec2{0, 0}));
}

} // namespace
